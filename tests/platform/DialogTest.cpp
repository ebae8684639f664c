/*
 * Checks that an exception thrown in a dialog's handler closes the dialog and comes out of
 * DoModal, whether it is thrown while the dialog opens or in its message loop. The dialog throws
 * once more while it is destroyed, and that second exception must not replace the first.
 */
#include "platform/Dialog.h"

#include "res/resource.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace
{

// Presses its own OK button, and fails at that or already while it opens.
class CFailingDlg final : public CDialog
{
public:
    explicit CFailingDlg(bool bWhileOpening) : CDialog(IDD_ABOUTBOX, nullptr), m_bWhileOpening(bWhileOpening) {}

    HWND m_hOpened = nullptr;

private:
    BOOL OnInitDialog() override
    {
        m_hOpened = m_hWnd;
        if (m_bWhileOpening)
            throw std::runtime_error("the cause");
        // Posted, so OK is handled by the message loop after this handler has returned.
        return PostMessageW(m_hWnd, WM_COMMAND, IDOK, 0);
    }

    void OnOK() override { throw std::runtime_error("the cause"); }

    std::optional<LRESULT> OnMessage(UINT nMessage, WPARAM, LPARAM) override
    {
        if (nMessage == WM_DESTROY)
            throw std::runtime_error("a consequence");
        return std::nullopt;
    }

    bool m_bWhileOpening;
};

TEST(Dialog, EndsAtAHandlersExceptionAndThrowsTheFirstOneFromDoModal)
{
    for (const bool bWhileOpening : {true, false})
    {
        CFailingDlg dialog(bWhileOpening);
        EXPECT_THAT([&] { dialog.DoModal(); }, testing::ThrowsMessage<std::runtime_error>("the cause"));
        EXPECT_FALSE(IsWindow(dialog.m_hOpened));
    }
}

} // namespace
