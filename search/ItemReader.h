// Reads an item's compared properties into a form in which equal means equal: presets stand for what is
// unreadable, and lists are in order. Nothing here changes an item.
#pragma once

#include "outlook/Item.h"
#include "search/CompareField.h"

#include <optional>
#include <variant>

// An absent text, a number of any kind or a date, or a text.
using CValue = std::variant<std::monostate, double, std::wstring>;

struct SReading
{
    std::vector<CValue> arrValues;
    bool bEqualsNothing = false; // a read failed that has no preset

    void Append(const SReading& other);
    bool Equals(const SReading& other) const;
    size_t Hash() const;
};

class CItemReader
{
public:
    explicit CItemReader(const CItem& item) : m_item(item) {}

    // All but the cached texts, which the item's entry holds.
    SReading ReadRow(const SComparison& row);

    // Whether an e-mail is known to be a mere header or rights-protected. Its reads then succeed, but
    // give nothing or what every such e-mail gives.
    bool IsContentHidden();

private:
    SReading ReadProperty(const SProperty& property);
    const SReading& GetAttachments();

    const CItem& m_item;
    std::optional<SReading> m_attachments;
};
