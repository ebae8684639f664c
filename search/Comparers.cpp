#include "search/Comparers.h"

#include "search/KindProfile.h"

#include <algorithm>
#include <optional>

namespace
{

// The texts by which one element of a collection is matched.
using CElementTexts = std::vector<CResult<CBstr>>;

CElementTexts ReadTexts(const CAttachment& attachment)
{
    CElementTexts texts;
    texts.push_back(attachment.GetFileName());
    return texts;
}

CElementTexts ReadTexts(const CRecipient& recipient)
{
    CElementTexts texts;
    texts.push_back(recipient.GetAddress());
    texts.push_back(recipient.GetName());
    return texts;
}

// Sorted, so that two lists match one to one if they are equal. Nothing if any read fails.
template <class TElement>
std::optional<std::vector<std::vector<CBstr>>> ReadElements(const CCollection<TElement>& collection, int nCount)
{
    std::vector<std::vector<CBstr>> arrElements;
    for (int i = 1; i <= nCount; ++i)
    {
        const TElement element = collection.GetItem(i).Value();
        if (!element)
            return std::nullopt;

        std::vector<CBstr>& arrTexts = arrElements.emplace_back();
        for (CResult<CBstr>& text : ReadTexts(element))
        {
            if (text.Failed())
                return std::nullopt;
            arrTexts.push_back(std::move(text).Value());
        }
    }
    std::sort(arrElements.begin(), arrElements.end());
    return arrElements;
}

template <class TElement>
bool AreElementsEqual(const CCollection<TElement>& stored, int nStored, const CCollection<TElement>& other, int nOther)
{
    if (nStored != nOther)
        return false;
    const auto storedElements = ReadElements(stored, nStored);
    return storedElements && storedElements == ReadElements(other, nOther);
}

bool AreRecipientsEqual(const CItem& stored, const CItem& item)
{
    const CRecipients ofStored = stored.GetRecipients().Value();
    const CRecipients ofItem = item.GetRecipients().Value();
    if (!ofStored || !ofItem)
        return !ofStored && !ofItem;

    const int nStored = ofStored.GetCount().ValueOr(0);
    return AreElementsEqual(ofStored, nStored, ofItem, ofItem.GetCount().ValueOr(0));
}

// An item that succeeds in giving no collection has no attachments.
CResult<int> CountAttachments(const CResult<CAttachments>& attachments)
{
    if (attachments.Failed())
        return CResult<int>::Failure(attachments.Code());
    return attachments.Value() ? attachments.Value().GetCount() : 0;
}

bool AreAttachmentsEqual(const CItem& stored, const CItem& item)
{
    const CResult<CAttachments> ofStored = stored.GetAttachments();
    const CResult<CAttachments> ofItem = item.GetAttachments();
    const CResult<int> storedCount = CountAttachments(ofStored);
    const CResult<int> itemCount = CountAttachments(ofItem);
    return !storedCount.Failed() && !itemCount.Failed() &&
           AreElementsEqual(ofStored.Value(), storedCount.Value(), ofItem.Value(), itemCount.Value());
}

bool IsContentEqual(const wchar_t* szName, const CPropertyBag& stored, const CPropertyBag& other)
{
    const CResult<CBstr> ofStored = stored.GetText(szName);
    const CResult<CBstr> ofOther = other.GetText(szName);
    return !ofStored.Failed() && !ofOther.Failed() && ofStored.Value() == ofOther.Value();
}

bool IsValueEqual(const SProperty& property, const CPropertyBag& stored, const CPropertyBag& other)
{
    const wchar_t* szName = property.szName;
    const auto readAlike = [&](auto read) {
        const auto ofStored = read(stored);
        return ofStored == read(other);
    };

    switch (property.eManner)
    {
    case EManner::Text:
        return readAlike([=](const CPropertyBag& side) { return side.GetText(szName).Value(); });
    case EManner::Content:
        return IsContentEqual(szName, stored, other);
    case EManner::Number:
        return readAlike([=](const CPropertyBag& side) { return side.GetNumber(szName).ValueOr(0); });
    case EManner::Enumeration:
        return readAlike([=](const CPropertyBag& side) { return side.GetNumber(szName).ValueOr(-1); });
    case EManner::YesNo:
        return readAlike([=](const CPropertyBag& side) { return side.GetYesNo(szName).ValueOr(VARIANT_TRUE); });
    case EManner::Date:
        return readAlike([=](const CPropertyBag& side) { return side.GetDate(szName).ValueOr(0); });
    default:
        return false;
    }
}

bool IsPropertyEqual(const SProperty& property, const CItem& stored, const CItem& item)
{
    switch (property.eManner)
    {
    case EManner::CachedText:
        return true; // compared before the stored item was fetched
    case EManner::Recipients:
        return AreRecipientsEqual(stored, item);
    case EManner::Attachments:
        return AreAttachmentsEqual(stored, item);
    default:
        return IsValueEqual(property, stored, item);
    }
}

bool ArePatternsEqual(std::span<const SProperty> properties, const CItem& stored, const CItem& item)
{
    const CResult<CRecurrencePattern> ofStored = stored.GetRecurrencePattern();
    const CResult<CRecurrencePattern> ofItem = item.GetRecurrencePattern();
    if (ofStored.Failed() || ofItem.Failed())
        return false;
    if (!ofStored.Value() || !ofItem.Value())
        return !ofStored.Value() && !ofItem.Value();

    return std::ranges::all_of(properties, [&](const SProperty& property) {
        return IsValueEqual(property, ofStored.Value(), ofItem.Value());
    });
}

bool IsRowEqual(const SComparison& comparison, const CItem& stored, const CItem& item)
{
    if (comparison.bOfPattern)
        return ArePatternsEqual(comparison.Properties(), stored, item);
    return std::ranges::all_of(comparison.Properties(),
                               [&](const SProperty& property) { return IsPropertyEqual(property, stored, item); });
}

bool IsCacheEqual(const SComparison& comparison, const SDupItem& stored, const SDupItem& entry)
{
    return std::ranges::all_of(comparison.Properties(), [&](const SProperty& property) {
        return !property.pCache || stored.*property.pCache == entry.*property.pCache;
    });
}

// Tests the flagged rows in order, up to the first that fails.
template <class TTest>
bool AllFlaggedRows(CFieldTable fields, const CCompareFlags& abFlags, TTest test)
{
    return std::ranges::all_of(
        fields, [&](const SCompareFieldRow& row) { return !IsFlagSet(abFlags, row.nField) || test(row.comparison); });
}

} // namespace

ECompareResult CompareItems(int nItemKind, const CNameSpace& nameSpace, const SDupItem& stored, const SDupItem& entry,
                            const CItem& item, const CCompareFlags& abFlags)
{
    const SKindProfile& kind = GetKindProfile(nItemKind);
    if (!AllFlaggedRows(kind.fields, abFlags, [&](const SComparison& row) { return IsCacheEqual(row, stored, entry); }))
        return COMPARE_DIFFERENT;

    // Fetched even when nothing is left to compare: a copy that is gone cannot be the one that stays.
    const CItem storedItem =
        nameSpace.GetItemFromID(stored.bstrEntryID.View(), stored.bstrStoreID->View(), kind.itemType);
    if (!storedItem)
        return COMPARE_STORED_ITEM_MISSING;

    const bool bEqual =
        AllFlaggedRows(kind.fields, abFlags, [&](const SComparison& row) { return IsRowEqual(row, storedItem, item); });
    return bEqual ? COMPARE_DUPLICATES : COMPARE_DIFFERENT;
}

bool ComparesAnything(int nItemKind, const CCompareFlags& abFlags)
{
    return !AllFlaggedRows(GetKindProfile(nItemKind).fields, abFlags,
                           [](const SComparison& row) { return row.Properties().empty(); });
}
