// The first and the last page of every wizard. They show the watermark and have no Help.
#pragma once

#include "platform/Graphics.h"
#include "platform/PropertySheet.h"

class CPageMain final : public CPropertyPage
{
public:
    CPageMain();

private:
    BOOL OnInitDialog() override;
    void OnSetActive() override;
    void OnCommand(int nId) override;

    static void OnBnClickedAbout();

    CFont m_fontHeading;
};

class CPageFinish final : public CPropertyPage
{
public:
    CPageFinish();

private:
    void OnSetActive() override;
};
