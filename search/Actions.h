// What can be done with a duplicate.
#pragma once

#include <span>

// A task's action code is a place in the kind's list of actions, counted from 1. For e-mail:
enum : int
{
    ACTION_EMAIL_FLAG = 1,
    ACTION_EMAIL_UNFLAG,
    ACTION_EMAIL_MOVE,
    ACTION_EMAIL_COPY,
    ACTION_EMAIL_COPY_AND_FLAG,
    ACTION_EMAIL_DELETE,
    ACTION_EMAIL_DELETE_PERMANENTLY,
    ACTION_EMAIL_MARK_EXPIRED,
};

// For the other five kinds:
enum : int
{
    ACTION_MOVE = 1,
    ACTION_COPY,
    ACTION_DELETE,
    ACTION_DELETE_PERMANENTLY,
};

// What an action does, whatever its code in a kind's list.
enum class EOperation
{
    None,
    Flag,
    Unflag,
    Move,
    Copy,
    CopyAndFlag,
    Delete,
    DeletePermanently,
    MarkExpired,
};

struct SAction
{
    int nCode;
    EOperation eOperation;
    const wchar_t* szCaption;
};

std::span<const SAction> GetActions(int nItemKind);

// EOperation::None for a code that is not in the kind's list.
EOperation GetOperation(int nItemKind, int nAction);

bool NeedsDestination(EOperation eOperation);
bool NeedsDeletedItems(EOperation eOperation);
