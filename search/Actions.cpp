/*
 * Maps the action codes of a task to operations and captions. GetActions picks the table for the
 * item kind, and GetOperation searches it by code. The two Needs functions then tell which folder
 * an operation requires.
 */
#include "search/Actions.h"

#include "search/TaskInfo.h"

#include <algorithm>

namespace
{

using enum EOperation;

// Codes have meaning only together with the kind: 3 is Move here but Delete in OTHER_ACTIONS.
constexpr SAction EMAIL_ACTIONS[] = {
    {ACTION_EMAIL_FLAG, Flag, L"Mark with the flag"},
    {ACTION_EMAIL_UNFLAG, Unflag, L"Remove the flag"},
    {ACTION_EMAIL_MOVE, Move, L"Move to folder..."},
    {ACTION_EMAIL_COPY, Copy, L"Copy to folder..."},
    {ACTION_EMAIL_COPY_AND_FLAG, CopyAndFlag, L"Copy to folder and mark with the flag..."},
    {ACTION_EMAIL_DELETE, Delete, L"Delete (move to Deleted Items folder)"},
    {ACTION_EMAIL_DELETE_PERMANENTLY, DeletePermanently, L"Delete permanently"},
    {ACTION_EMAIL_MARK_EXPIRED, MarkExpired, L"Mark as expired"},
};

constexpr SAction OTHER_ACTIONS[] = {
    {ACTION_MOVE, Move, L"Move to folder..."},
    {ACTION_COPY, Copy, L"Copy to folder..."},
    {ACTION_DELETE, Delete, L"Delete (move to Deleted Items folder)"},
    {ACTION_DELETE_PERMANENTLY, DeletePermanently, L"Delete permanently"},
};

} // namespace

std::span<const SAction> GetActions(int nItemKind)
{
    if (nItemKind == ITEM_EMAIL)
        return EMAIL_ACTIONS;
    return OTHER_ACTIONS;
}

EOperation GetOperation(int nItemKind, int nAction)
{
    const std::span<const SAction> actions = GetActions(nItemKind);
    const auto itAction = std::ranges::find(actions, nAction, &SAction::nCode);
    // Code 5 gives CopyAndFlag for e-mail but None for other kinds, whose codes end at 4.
    return itAction == actions.end() ? None : itAction->eOperation;
}

bool NeedsDestination(EOperation eOperation)
{
    return eOperation == Move || eOperation == Copy || eOperation == CopyAndFlag;
}

bool NeedsDeletedItems(EOperation eOperation)
{
    // Permanent deletion counts too, because CActionStep first moves the item to that folder and
    // destroys it there.
    return eOperation == Delete || eOperation == DeletePermanently;
}
