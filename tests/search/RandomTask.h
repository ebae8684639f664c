// A task and its mailbox, full of duplicates and near-duplicates, made from a seed.
#pragma once

#include "tests/search/ScanRig.h"

#include <random>

// Gives the same numbers with every standard library, which the standard's distributions do not.
class CDice
{
public:
    explicit CDice(unsigned nSeed) : m_engine(nSeed) {}

    size_t Below(size_t nLimit) { return m_engine() % nLimit; }
    bool OneIn(size_t nOdds) { return Below(nOdds) == 0; }
    size_t Unique() { return ++m_nSerial; }

    template <class TRange>
    auto Pick(const TRange& range)
    {
        return range[Below(std::size(range))];
    }

    template <class T>
    void Shuffle(std::vector<T>& arrValues)
    {
        for (size_t i = arrValues.size(); i > 1; --i)
            std::swap(arrValues[i - 1], arrValues[Below(i)]);
    }

private:
    std::mt19937 m_engine;
    size_t m_nSerial = 0;
};

// Two items are duplicates exactly if their identities are equal. An identity records what the item was
// made of, as far as the task's flags go, so it owes nothing to any comparing of properties.
using CIdentity = std::vector<size_t>;

struct SPlantedItem
{
    host::SItem item;
    std::wstring strFolder;
    CIdentity identity;
    double fBadness;                   // under the time rule the least stays
    bool bInScope;                     // of the task's kind, in a folder that it scans, and within its days
    bool bNeedsItsAttachments = false; // if they cannot be read, it passes for unprotected and is compared as such
};

struct SRandomTask
{
    EOperation eOperation;
    std::wstring strTarget;
    bool bCrowd = false; // many of the items look alike and are not duplicates
    std::set<std::wstring> scannedFolders;
    std::vector<SPlantedItem> arrItems; // those in scope come in the order in which a scan meets them
};

// Fills the rig's mailbox and its task record.
SRandomTask MakeRandomTask(CDice& dice, CScanRig& rig);
