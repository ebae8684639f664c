#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A new, empty folder that goes away with all that it holds.
class CTempFolder
{
public:
    CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    ~CTempFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// The code units of a text, low byte first, with nothing before or after them.
std::string Utf16Bytes(std::wstring_view text);
