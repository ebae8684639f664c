#pragma once

#include "outlook/Item.h"

// What a folder holds by default.
enum OlItemType
{
    olMailItem = 0,
    olAppointmentItem = 1,
    olContactItem = 2,
    olTaskItem = 3,
    olJournalItem = 4,
    olNoteItem = 5,
    olPostItem = 6,
};

// The items of a folder, in no promised order. The folder can change while they are read.
class CItems : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<int> GetCount() const;
    // Counts from 1. See CItem::FromFetched for the result.
    CItem GetItem(int nIndex, const CInterface& type) const;
};

class CFolders;

class CFolder : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    CResult<CBstr> GetEntryID() const;
    CResult<CBstr> GetStoreID() const;
    CResult<CBstr> GetName() const;
    // As in \\Store\Folder\Subfolder.
    CResult<CBstr> GetFolderPath() const;
    // An OlItemType.
    CResult<int> GetDefaultItemType() const;
    CResult<CFolders> GetFolders() const;
    CResult<CItems> GetItems() const;
};

class CFolders : public COutlookObject
{
public:
    static const CInterface TYPE;
    using COutlookObject::COutlookObject;

    // Both give nothing after the last folder.
    CResult<CFolder> GetFirst() const;
    CResult<CFolder> GetNext() const;
};
