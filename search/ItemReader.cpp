#include "search/ItemReader.h"

#include <algorithm>

namespace
{

const SReading UNREADABLE{.bEqualsNothing = true};

SReading OfNumber(double fNumber)
{
    return {{fNumber}};
}

SReading OfText(const CBstr& text)
{
    return {{text.IsAbsent() ? CValue() : text.ToString()}};
}

SReading OfContent(const CResult<CBstr>& text)
{
    return text.Failed() ? UNREADABLE : OfText(text.Value());
}

SReading ReadValue(const SProperty& property, const CPropertyBag& owner)
{
    switch (property.eManner)
    {
    case EManner::Text:
        return OfText(owner.GetText(property.szName).Value());
    case EManner::Content:
        return OfContent(owner.GetText(property.szName));
    case EManner::Number:
        return OfNumber(owner.GetNumber(property.szName).ValueOr(0));
    case EManner::Enumeration:
        return OfNumber(owner.GetNumber(property.szName).ValueOr(-1));
    case EManner::YesNo:
        return OfNumber(owner.GetYesNo(property.szName).ValueOr(VARIANT_TRUE));
    case EManner::Date:
        return OfNumber(owner.GetDate(property.szName).ValueOr(0));
    default:
        return UNREADABLE;
    }
}

SReading ReadElement(const CAttachment& attachment)
{
    return OfContent(attachment.GetFileName());
}

SReading ReadElement(const CRecipient& recipient)
{
    SReading reading = OfContent(recipient.GetAddress());
    reading.Append(OfContent(recipient.GetName()));
    return reading;
}

// Sorted, so that two lists match one to one if they are equal.
template <class TElement>
SReading ReadElements(const CCollection<TElement>& collection, int nCount)
{
    std::vector<SReading> arrElements;
    for (int i = 1; i <= nCount; ++i)
    {
        const TElement element = collection.GetItem(i).Value();
        arrElements.push_back(element ? ReadElement(element) : UNREADABLE);
    }
    std::ranges::sort(arrElements, std::less(), &SReading::arrValues);

    SReading reading = OfNumber(nCount);
    for (const SReading& element : arrElements)
        reading.Append(element);
    return reading;
}

// Having no collection equals only having none.
SReading ReadRecipients(const CItem& item)
{
    const CRecipients recipients = item.GetRecipients().Value();
    return recipients ? ReadElements(recipients, recipients.GetCount().ValueOr(0)) : SReading();
}

// An item that succeeds in giving no collection has no attachments.
SReading ReadAttachments(const CItem& item)
{
    const CResult<CAttachments> attachments = item.GetAttachments();
    const CResult<int> count = attachments.Value() ? attachments.Value().GetCount() : 0;
    return attachments.Failed() || count.Failed() ? UNREADABLE : ReadElements(attachments.Value(), count.Value());
}

// Having no pattern equals only having none.
SReading ReadPattern(std::span<const SProperty> properties, const CItem& item)
{
    const CResult<CRecurrencePattern> pattern = item.GetRecurrencePattern();
    SReading reading{.bEqualsNothing = pattern.Failed()};
    if (pattern.Value())
    {
        for (const SProperty& property : properties)
            reading.Append(ReadValue(property, pattern.Value()));
    }
    return reading;
}

// The attachment in which a rights-protected e-mail keeps its real content.
bool IsProtectedMessage(const CValue& fileName)
{
    const std::wstring* pName = std::get_if<std::wstring>(&fileName);
    return pName && _wcsicmp(pName->c_str(), L"message.rpmsg") == 0;
}

} // namespace

void SReading::Append(const SReading& other)
{
    arrValues.insert(arrValues.end(), other.arrValues.begin(), other.arrValues.end());
    bEqualsNothing |= other.bEqualsNothing;
}

bool SReading::Equals(const SReading& other) const
{
    return !bEqualsNothing && !other.bEqualsNothing && arrValues == other.arrValues;
}

size_t SReading::Hash() const
{
    constexpr size_t LARGE_PRIME = 0x100000001B3;
    size_t nHash = 0;
    for (const CValue& value : arrValues)
        nHash = nHash * LARGE_PRIME + std::hash<CValue>()(value);
    return nHash;
}

SReading CItemReader::ReadRow(const SComparison& row)
{
    if (row.bOfPattern)
        return ReadPattern(row.Properties(), m_item);

    SReading reading;
    for (const SProperty& property : row.Properties())
        reading.Append(ReadProperty(property));
    return reading;
}

bool CItemReader::IsContentHidden()
{
    return m_item.IsHeaderOnly() || std::ranges::any_of(GetAttachments().arrValues, IsProtectedMessage);
}

SReading CItemReader::ReadProperty(const SProperty& property)
{
    switch (property.eManner)
    {
    case EManner::CachedText:
        return {};
    case EManner::Recipients:
        return ReadRecipients(m_item);
    case EManner::Attachments:
        return GetAttachments();
    default:
        return ReadValue(property, m_item);
    }
}

// Read once, so that the names which are compared are those that were checked for protection.
const SReading& CItemReader::GetAttachments()
{
    if (!m_attachments)
        m_attachments = ReadAttachments(m_item);
    return *m_attachments;
}
