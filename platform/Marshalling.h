// What it takes to work with one COM object from two threads.
#pragma once

#include "platform/ComPtr.h"

#include <chrono>

// Puts the thread in the multithreaded apartment, unless it is in another one already.
class CMultithreadedApartment
{
public:
    CMultithreadedApartment() : m_bEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    CMultithreadedApartment(const CMultithreadedApartment&) = delete;
    CMultithreadedApartment& operator=(const CMultithreadedApartment&) = delete;
    ~CMultithreadedApartment();

private:
    bool m_bEntered;
};

// A reference on its way to another apartment.
class CMarshalledObject
{
public:
    explicit CMarshalledObject(IDispatch* pObject);
    CMarshalledObject(const CMarshalledObject&) = delete;
    CMarshalledObject& operator=(const CMarshalledObject&) = delete;
    ~CMarshalledObject();

    // The calling apartment's own reference, given once; null if the object could not be marshalled.
    CComPtr<IDispatch> Unmarshal();

private:
    CComPtr<IStream> m_spStream;
};

// Waits for a thread to end while serving both its COM calls and the messages that it sends to our
// windows; a wait that serves only one of the two deadlocks. False if the time ran out first.
bool WaitServingCalls(HANDLE hThread, std::chrono::milliseconds limit);
