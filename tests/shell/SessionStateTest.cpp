/*
 * Checks which data folder SetUpFolders settles on, what it writes to the record file beside the
 * module and which folder it leaves current. The fixture supplies the application-data answer and
 * removes the record before and after a test, so a test that wants it written has to create it
 * first.
 */
#include "shell/SessionState.h"

#include "platform/Module.h"
#include "tests/support/AppDataFolder.h"

#include <gtest/gtest.h>

namespace
{

class Folders : public testing::Test
{
protected:
    Folders() { remove(m_record); }
    ~Folders() override { remove(m_record); }

    void ExpectSetUp(const std::wstring& strAppData, const std::wstring& strData) const
    {
        // Longer than the new record, so that leftovers of the old content would show in the
        // comparison.
        WriteBytes(m_record, std::string(2000, 'x'));
        std::filesystem::current_path("C:\\");
        SetUpFolders();
        EXPECT_EQ(g_strDataFolder, strData);
        EXPECT_EQ(ReadBytes(m_record), Utf16Bytes(strAppData + L"\r\n\r\n" + strData));
        // Appending an empty path adds the trailing separator that m_addinFolder kept from
        // remove_filename.
        EXPECT_EQ(std::filesystem::current_path() / L"", m_addinFolder);
    }

    // The order of these members matters, as the later paths are built from the earlier ones.
    const CAppDataFolder m_appData;
    const std::wstring m_strAppData = m_appData.Path().native() + L'\\';
    // Without the DLL, that of this program.
    const std::filesystem::path m_addinFolder = std::filesystem::path(GetThisModulePath()).remove_filename();
    const std::filesystem::path m_record = m_addinFolder / L"appdata.ini";
};

TEST_F(Folders, AreCreatedAndRecordedOnlyInAFileThatExists)
{
    const std::wstring strData = m_strAppData + L"Talvenor Software\\Office Outlook\\Quorlix\\";
    SetUpFolders();
    EXPECT_TRUE(std::filesystem::is_directory(strData));
    EXPECT_FALSE(exists(m_record));

    ExpectSetUp(m_strAppData, strData);
    CAppDataFolder::SetAnswer(m_strAppData); // with a backslash of its own
    ExpectSetUp(m_strAppData, strData);
}

TEST_F(Folders, FallBackToTheAddinsOwn)
{
    // A plain file under the name of the first subfolder keeps the data folder from being created
    // there.
    WriteBytes(m_appData.Path() / L"Talvenor Software", "a file in the way");
    ExpectSetUp(m_strAppData, m_addinFolder);

    CAppDataFolder::SetAnswer({});
    ExpectSetUp(L"", m_addinFolder);
}

} // namespace
