// Exceptions inside, HRESULTs at the boundary.
#pragma once

#include <windows.h>

#include <exception>
#include <new>

class CComError : public std::exception
{
public:
    explicit CComError(HRESULT hr) : m_hr(hr) {}

    HRESULT Code() const { return m_hr; }
    const char* what() const noexcept override { return "COM error"; }

private:
    HRESULT m_hr;
};

inline void ThrowIfFailed(HRESULT hr)
{
    if (FAILED(hr))
        throw CComError(hr);
}

// Runs the body of a COM method or an export: its own result, or that of the exception that ended it.
template <class TBody>
HRESULT ComBoundary(TBody&& body) noexcept
{
    try
    {
        return body();
    }
    catch (const CComError& error)
    {
        return error.Code();
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...)
    {
        return E_UNEXPECTED;
    }
}
