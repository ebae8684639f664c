/*
 * Reads and writes JSON files and turns values into C++ types, with each type check going through
 * Expect, which throws CError or hands back the same reference.
 */
#include "tests/host/Json.h"

#include <fstream>

namespace host
{
namespace
{

const Json& Expect(bool bAsExpected, const wchar_t* szExpected, const Json& json)
{
    if (!bAsExpected)
        throw CError(std::wstring(szExpected) + L" was expected, not " + FromUtf8(json.dump()).substr(0, 60));
    return json;
}

} // namespace

Json ReadJsonFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw CError(L"cannot read " + Quoted(path.native()));
    return Within(L"not valid JSON", [&] { return Json::parse(file); });
}

void WriteJsonFile(const std::filesystem::path& path, const Json& json)
{
    std::ofstream file(path, std::ios::binary);
    // endl flushes, so that a failed write shows in the stream's state here, not unseen in the
    // destructor.
    if (!(file << json.dump(2) << std::endl))
        throw CError(L"cannot write " + Quoted(path.native()));
}

int AsNumber(const Json& json)
{
    // 2.0 passes and 2.5 does not; 3000000000 wraps to -1294967296 as an int, differs and is
    // refused.
    return Expect(json.is_number() && json == json.get<int>(), L"a whole number", json).get<int>();
}

std::wstring AsText(const Json& json)
{
    return FromUtf8(Expect(json.is_string(), L"a text", json).get_ref<const std::string&>());
}

const Json& AsArray(const Json& json)
{
    return Expect(json.is_array(), L"an array", json);
}

const Json& AsObject(const Json& json)
{
    return Expect(json.is_object(), L"an object", json);
}

} // namespace host
