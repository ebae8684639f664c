/*
 * Passes a COM reference between apartments through a stream, and waits for a thread without
 * blocking its calls.
 */
#include "platform/Marshalling.h"

CMultithreadedApartment::~CMultithreadedApartment()
{
    if (m_bEntered)
        CoUninitialize();
}

CMarshalledObject::CMarshalledObject(IDispatch* pObject)
{
    if (pObject)
        CoMarshalInterThreadInterfaceInStream(IID_IDispatch, pObject, m_spStream.Put());
}

CMarshalledObject::~CMarshalledObject()
{
    // A reference that was never unmarshalled still holds the object; after Unmarshal the stream
    // is null and this is skipped.
    if (m_spStream)
        CoReleaseMarshalData(m_spStream.Get());
}

CComPtr<IDispatch> CMarshalledObject::Unmarshal()
{
    CComPtr<IDispatch> spObject;
    if (m_spStream)
        CoGetInterfaceAndReleaseStream(m_spStream.Detach(), IID_IDispatch, spObject.PutVoid());
    return spObject;
}

bool WaitServingCalls(HANDLE hThread, std::chrono::milliseconds limit)
{
    DWORD nIndex = 0;
    // Running out of time is a failure code here.
    return SUCCEEDED(CoWaitForMultipleHandles(0, static_cast<DWORD>(limit.count()), 1, &hThread, &nIndex));
}
