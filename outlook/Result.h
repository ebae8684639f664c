#pragma once

#include <windows.h>

#include <utility>

// What a call to Outlook gave. A failed call is not the same as one that succeeded with an absent
// text or with no object ("Nothing"); the caller says by ValueOr or Value when it treats them alike.
template <class T>
class [[nodiscard]] CResult
{
public:
    CResult(T value) : m_value(std::move(value)) {}

    static CResult Failure(HRESULT hr)
    {
        CResult result{T{}};
        result.m_hr = hr;
        return result;
    }

    bool Failed() const { return FAILED(m_hr); }
    HRESULT Code() const { return m_hr; }

    T ValueOr(T preset) const { return Failed() ? preset : m_value; }

    // After a failure this is an absent text, zero or no object.
    const T& Value() const& { return m_value; }
    T Value() && { return std::move(m_value); }

private:
    HRESULT m_hr = S_OK;
    T m_value;
};
