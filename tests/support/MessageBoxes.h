// The add-in's message boxes, as the robot reads them.
#pragma once

#include "tests/host/robot/Robot.h"

inline host::SMessageBox ErrorBox(const std::wstring& strText)
{
    return {L"Quorlix", strText, MB_ICONERROR};
}

inline host::SMessageBox InformationBox(const std::wstring& strText)
{
    return {L"Quorlix", strText, MB_ICONINFORMATION};
}
