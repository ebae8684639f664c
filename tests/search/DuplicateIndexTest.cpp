/*
 * Tests the hash that sorts keys into buckets and the chains of entries behind those buckets. The
 * hash is checked against fixed values. The chains are checked by walking them with a Find whose
 * test never accepts, and by counting what is left once a very long chain is gone.
 */
#include "search/DuplicateIndex.h"

#include <gmock/gmock.h>

#include <climits>

namespace
{

TEST(DuplicateIndex, TheHashFoldsOnlyAToZAndTakesTheMagnitude)
{
    // "z" gives 90, the code of "Z", while the neighbours of a to z, "`" and "{", keep their own
    // codes 96 and 123. Accented letters are not folded: 233 and 201 stay apart.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"", 0},
        {L"abc", 8658},
        {L"aBC", 8658},
        {L"z", 90},
        {L"`", 96},
        {L"{", 123},
        {L"\u00E9", 233},
        {L"\u00C9", 201},
        {L"Quarterly report", 1212673519},
        {L"Holiday photos", 1740399819}, // both wrap, the second to a negative sum
    };
    for (const auto& [szKey, nHash] : cases)
        EXPECT_EQ(HashNoCase(szKey, INT_MAX), nHash) << szKey;
    // The second argument limits the result: 8658 modulo 10 is 8.
    EXPECT_EQ(HashNoCase(L"abc", 10), 8);
}

TEST(DuplicateIndex, AnEntryThatIsTakenOverKeepsItsPlaceInTheChain)
{
    const auto entry = [](const std::wstring& strName, DATE dtTime) {
        return SDupItem{.bstrEntryID = CBstr(strName),
                        .bstrStoreID = std::make_shared<const CBstr>(strName),
                        .bstrKey1 = CBstr(strName),
                        .bstrKey2 = CBstr(strName),
                        .dtTime = dtTime};
    };
    CDuplicateIndex index(0);
    index.Add(entry(L"a", 1));
    index.Add(entry(L"b", 2));
    index.Add(entry(L"c", 3));

    SDupItem newcomer = entry(L"n", 4);
    // Exchanges the contents but not the links. If the links moved too, the walk below would lose
    // "c".
    SwapPayloads(newcomer, *index.Find(0, [](const SDupItem& stored) { return stored.dtTime == 2; }));

    std::vector<std::wstring> arrChain;
    const auto record = [&](const SDupItem& stored) {
        arrChain.push_back(stored.bstrEntryID.ToString() + stored.bstrStoreID->ToString() + stored.bstrKey1.ToString() +
                           stored.bstrKey2.ToString() + std::to_wstring(static_cast<int>(stored.dtTime)));
        return false;
    };
    EXPECT_EQ(index.Find(index.GetBucket(L"any key"), record), nullptr);
    EXPECT_THAT(arrChain, testing::ElementsAre(L"aaaa1", L"nnnn4", L"cccc3"));
}

TEST(DuplicateIndex, FreesAChainOfAnyLength)
{
    const auto spStoreID = std::make_shared<const CBstr>(L"store");
    {
        // Linked by hand, since filing walks the whole chain each time.
        SDupItem head;
        for (int i = 0; i < 1'000'000; ++i)
            head.pNext = std::make_unique<SDupItem>(SDupItem{.bstrStoreID = spStoreID, .pNext = std::move(head.pNext)});
        // The temporary index dies with this statement and frees the chain. Freeing it by
        // recursion would need a stack frame for each of the million entries.
        CDuplicateIndex(1).Add(std::move(head));
    }
    // Every entry shared the store ID, so a count of 1 proves that all are gone.
    EXPECT_EQ(spStoreID.use_count(), 1);
}

} // namespace
