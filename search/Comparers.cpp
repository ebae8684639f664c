/*
 * Compares two items row by row as the kind's field table prescribes, looking only at flagged
 * rows. CompareItems starts with the texts cached in the index entries, and only if those agree
 * fetches the stored item and reads properties through CItemReader. ReadDigest walks the same rows
 * in the same order and condenses them into a hash, so that later comparisons can be ruled out
 * cheaply.
 */
#include "search/Comparers.h"

#include "search/ItemReader.h"
#include "search/KindProfile.h"

#include <algorithm>

namespace
{

bool IsCacheEqual(const SComparison& comparison, const SDupItem& stored, const SDupItem& entry)
{
    return std::ranges::all_of(comparison.Properties(), [&](const SProperty& property) {
        // A property without a cache passes, so a true result means only that nothing cached
        // differs.
        return !property.pCache || stored.*property.pCache == entry.*property.pCache;
    });
}

// Tests the flagged rows in order, up to the first that fails.
template <class TTest>
bool AllFlaggedRows(CFieldTable fields, const CCompareFlags& abFlags, TTest test)
{
    // With no row flagged the result is true; ComparesAnything exists to detect that case.
    return std::ranges::all_of(
        fields, [&](const SCompareFieldRow& row) { return !IsFlagSet(abFlags, row.nField) || test(row.comparison); });
}

bool IsComparedContentHidden(const SKindProfile& kind, const CCompareFlags& abFlags, CItemReader& reader)
{
    // The reader is asked only if a field that can be hidden is flagged.
    return std::ranges::any_of(kind.hideableFields, [&](size_t nField) { return IsFlagSet(abFlags, nField); }) &&
           reader.IsContentHidden();
}

} // namespace

ECompareResult CompareItems(int nItemKind, const CNameSpace& nameSpace, const SDupItem& stored, const SDupItem& entry,
                            const CItem& item, const CCompareFlags& abFlags)
{
    const SKindProfile& kind = GetKindProfile(nItemKind);
    if (!AreCachedTextsEqual(kind, stored, entry, abFlags))
        return COMPARE_DIFFERENT;

    // Fetched even when nothing is left to compare: a copy that is gone cannot be the one that stays.
    const CItem storedItem =
        nameSpace.GetItemFromID(stored.bstrEntryID.View(), stored.bstrStoreID->View(), kind.itemType);
    if (!storedItem)
        return COMPARE_STORED_ITEM_MISSING;

    // Asked before the rows are read: a download that ends in between must not vouch for an empty text.
    CItemReader storedReader(storedItem), reader(item);
    // Hidden content on either side cannot be shown to be equal, so the items count as different.
    if (IsComparedContentHidden(kind, abFlags, storedReader) || IsComparedContentHidden(kind, abFlags, reader))
        return COMPARE_DIFFERENT;

    // Rows after the first unequal one are not read, which saves calls to Outlook.
    const bool bEqual = AllFlaggedRows(kind.fields, abFlags, [&](const SComparison& row) {
        const SReading ofStored = storedReader.ReadRow(row);
        return ofStored.Equals(reader.ReadRow(row));
    });
    return bEqual ? COMPARE_DUPLICATES : COMPARE_DIFFERENT;
}

bool AreCachedTextsEqual(const SKindProfile& kind, const SDupItem& stored, const SDupItem& entry,
                         const CCompareFlags& abFlags)
{
    return AllFlaggedRows(kind.fields, abFlags,
                          [&](const SComparison& row) { return IsCacheEqual(row, stored, entry); });
}

SDigest ReadDigest(const SKindProfile& kind, const CItem& item, const CCompareFlags& abFlags)
{
    CItemReader reader(item);
    // Matches CompareItems, which never calls such an item a duplicate.
    if (IsComparedContentHidden(kind, abFlags, reader))
        return {.bEqualsNothing = true};

    SReading reading;
    // The walk serves only to append the rows, so its result is dropped. It stops once the reading
    // can equal nothing, as further rows would not change that.
    AllFlaggedRows(kind.fields, abFlags, [&](const SComparison& row) {
        reading.Append(reader.ReadRow(row));
        return !reading.bEqualsNothing;
    });
    return {reading.Hash(), reading.bEqualsNothing};
}

bool ComparesAnything(int nItemKind, const CCompareFlags& abFlags)
{
    // The test passes for rows without properties, such as NOT_COMPARED. If only those are
    // flagged, or none at all, the walk returns true and this function false; one flagged row with
    // a property makes it true.
    return !AllFlaggedRows(GetKindProfile(nItemKind).fields, abFlags,
                           [](const SComparison& row) { return row.Properties().empty(); });
}
