#pragma once

#include <objbase.h>

#include <utility>

// Owns one reference to a COM interface.
template <class T>
class CComPtr
{
public:
    CComPtr() = default;
    explicit CComPtr(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.m_p) {}
    CComPtr(CComPtr&& other) noexcept : m_p(other.Detach()) {}
    ~CComPtr()
    {
        if (m_p)
            m_p->Release();
    }

    CComPtr& operator=(CComPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }

    explicit operator bool() const { return m_p != nullptr; }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }

    // The place into which a call writes a reference for us to own.
    T** Put()
    {
        *this = {};
        return &m_p;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // Hands the reference over without releasing it.
    T* Detach() { return std::exchange(m_p, nullptr); }

private:
    T* m_p = nullptr;
};
