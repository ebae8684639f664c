// Reading and writing JSON files, with errors that say where a file is wrong.
#pragma once

#include "tests/host/Error.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace host
{

using Json = nlohmann::json;

Json ReadJsonFile(const std::filesystem::path& path);
void WriteJsonFile(const std::filesystem::path& path, const Json& json);

// These throw for a value of another type.
int AsNumber(const Json& json);
std::wstring AsText(const Json& json);
const Json& AsArray(const Json& json);
const Json& AsObject(const Json& json);

// Runs the function, and puts the place in front of the message of whatever it throws.
template <class Function>
decltype(auto) Within(std::wstring_view strPlace, Function function)
{
    try
    {
        return function();
    }
    catch (const std::exception& error)
    {
        throw CError(std::wstring(strPlace) + L": " + FromUtf8(error.what()));
    }
}

// An object's field, as the reader gives it.
template <class Reader>
decltype(auto) Field(const Json& object, const char* szName, Reader reader)
{
    if (!AsObject(object).contains(szName))
        throw CError(Quoted(FromUtf8(szName)) + L" is missing");
    return Within(FromUtf8(szName), [&]() -> decltype(auto) { return reader(object[szName]); });
}

// The same for a field that may be left out or null.
template <class Reader, class Result>
Result Field(const Json& object, const char* szName, Reader reader, Result fallback)
{
    if (!AsObject(object).contains(szName) || object[szName].is_null())
        return fallback;
    return Field(object, szName, reader);
}

} // namespace host
