/*
 * Makes and removes numbered folders in the system's temporary directory, and reads and writes
 * whole files as raw bytes.
 */
#include "tests/support/TempFolder.h"

#include <windows.h>

#include <fstream>
#include <iterator>

CTempFolder::CTempFolder()
{
    int nNumber = 0;
    // create_directory returns false for a folder that exists already, so with quorlix1 present
    // the loop goes on to quorlix2.
    do
        m_path = std::filesystem::temp_directory_path() / ("quorlix" + std::to_string(++nNumber));
    while (!std::filesystem::create_directory(m_path));
}

CTempFolder::~CTempFolder()
{
    // With an error code remove_all reports a failure there instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Utf16Bytes(std::wstring_view text)
{
    std::string bytes;
    for (const wchar_t unit : text)
        bytes += {static_cast<char>(LOBYTE(unit)), static_cast<char>(HIBYTE(unit))};
    return bytes;
}
