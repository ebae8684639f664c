/*
 * Answers the root requests of a client: the explorer, which leads to the command bars, or the
 * name space, which leads to folders and items.
 */
#include "tests/host/objects/ApplicationObject.h"

#include "tests/host/objects/FolderObjects.h"
#include "tests/host/objects/ToolbarObjects.h"

namespace host
{
namespace
{

class CApplicationObject : public CObject
{
public:
    explicit CApplicationObject(const ServerPtr& spServer)
        : CObject(spServer, L"_Application", &SServer::nLiveApplications)
    {
    }

private:
    _variant_t Serve(const SRequest& request) override
    {
        if (request.Is(L"ActiveExplorer"))
            return NewExplorerObject(m_spServer);
        // Every member but ActiveExplorer ends up here and must name the name space in its first
        // argument.
        if (ToText(request.Argument(0)) != L"MAPI")
            throw SViolation{E_INVALIDARG, L"the only name space is MAPI"};
        return NewNameSpaceObject(m_spServer);
    }
};

} // namespace

_variant_t NewApplicationObject(const ServerPtr& spServer)
{
    return New<CApplicationObject>(spServer);
}

} // namespace host
