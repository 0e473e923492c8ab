// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's files in the teacher's folder: read only where no pupil
// account can have written them, and otherwise passed over with the reason a
// teacher is told.
#include "files/SettingsFile.h"
#include "files/TeacherFiles.h"
#include "practice/PracticeSettings.h"
#include "pupils/ClassList.h"
#include "support/Files.h"
#include "support/TeacherFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#else
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Every case writes these contents, so a read that returns Practice=focused shows that the file
// was taken and not passed over.
const QByteArray FocusedFile = "[General]\nPractice=focused\n";

// The places of one case: the shared folder, the teacher's folder in it and
// the practice file in that.
struct Places {
    QString shared;
    QString folder;
    // The path that WriteTeachersFile returned, which is empty where it could not write; the test
    // checks this before any change.
    QString file;
};

// What a case does to the places, after the teacher wrote the file as
// WriteTeachersFile does; false where it could not.
using Change = std::function<bool(const Places&)>;

// Gives a path relative to the shared folder, joined with '/'. For example, "kxb36-practice.ini"
// becomes the folder name, '/', and "kxb36-practice.ini"; callers pass it through
// QDir::toNativeSeparators wherever it is compared with a path that is reported.
QString Teacher(const char* name)
{
    return QLatin1String(TeacherFiles::FolderName) + QLatin1Char('/') + QLatin1String(name);
}

#ifdef Q_OS_WIN
// Gives the file or folder at path the access list of sddl.
bool Secure(const QString& path, const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // A string that does not convert returns false before anything is set on the path.
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            sddl, SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
    std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // PROTECTED_DACL_SECURITY_INFORMATION keeps entries inherited from the parent out, so the list
    // given is the whole list. The descriptor is freed only after this call, because list points
    // into it.
    const DWORD set = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
        DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr, list,
        nullptr);
    ::LocalFree(descriptor);
    return set == ERROR_SUCCESS;
}
#else
// Accounts and groups no one has: root may give a file to them.
constexpr uid_t Stranger = 54242;
constexpr gid_t Strangers = 54343;

// lchown acts on a link itself rather than on its target. A group of gid_t(-1) leaves the group
// unchanged. Giving a file to another account fails unless the test runs as root.
bool Own(const QString& path, uid_t owner, gid_t group = gid_t(-1))
{
    return ::lchown(QFile::encodeName(path).constData(), owner, group) == 0;
}

// setfacl, from Debian's package acl.
bool Acl(const QString& path, const QString& entries)
{
    // With -m, setfacl adds or changes only the entries given and keeps the others. Any nonzero
    // exit, including a setfacl that cannot be started, makes the case's change return false, and
    // the row then fails.
    return QProcess::execute(QStringLiteral("setfacl"), { QStringLiteral("-m"), entries, path })
        == 0;
}
#endif

} // namespace

// QTest columns can hold only registered metatypes, so the std::function alias needs this
// declaration.
Q_DECLARE_METATYPE(Change)

class TeacherFilesTest : public QObject {
    Q_OBJECT

private slots:
    void readOnlyWhereNoPupilCanWrite_data();
    void readOnlyWhereNoPupilCanWrite();
    void classListFromTheTeachersFolder();
    void filesOutsideTheTeachersFolderAreNamed();
};

void TeacherFilesTest::readOnlyWhereNoPupilCanWrite_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("asRoot"); // the case needs root, who may give files away
    QTest::addColumn<QString>("faulty"); // relative to the shared folder; empty: read
    // The exact reason a teacher is told; it is compared only in rows where faulty is not empty.
    QTest::addColumn<QString>("why");

    // Leaves the file as the teacher wrote it: the baseline row, which must read.
    const auto none = [](const Places&) { return true; };
    const QString folder = QLatin1String(TeacherFiles::FolderName);
    const QString file = QDir::toNativeSeparators(Teacher("kxb36-practice.ini"));
    QTest::newRow("the teacher's own file") << Change(none) << false << ""
                                            << "";
    // A byte order mark followed by UTF-16 text with CRLF line ends must still read as focused.
    QTest::newRow("saved by Notepad as Unicode") << Change([](const Places& at) {
        QByteArray utf16 = "\xFF\xFE";
        const QString text = QStringLiteral("[General]\r\nPractice=focused\r\n");
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return WriteFile(at.file, utf16);
    }) << false << ""
                                                 << "";
    QTest::newRow("binary") << Change([](const Places& at) {
        // The length 3 keeps the NUL byte, which a QByteArray built from a bare const char* would
        // stop at.
        return WriteFile(at.file, FocusedFile + QByteArray("\0\x01\x02", 3));
    }) << false << file << file + " is not text";
    QTest::newRow("over the size bound") << Change([](const Places& at) {
        // The contents exceed MaxTeacherBytes by FocusedFile's own length.
        return WriteFile(at.file, FocusedFile + QByteArray(SettingsFile::MaxTeacherBytes, '\n'));
    }) << false << file << file + " is larger than 64 KB";
    QTest::newRow("a file in place of the folder") << Change([](const Places& at) {
        // The folder and its file are removed, and a plain file is written at the folder's path.
        return QDir(at.folder).removeRecursively() && WriteFile(at.folder, FocusedFile);
    }) << false << folder << folder + " is not a folder";
#ifdef Q_OS_WIN
    // Under Wine, which keeps no access lists of its own, an entry for
    // Everyone becomes the file's or folder's rights for others.
    QTest::newRow("Everyone may write the file") << Change([](const Places& at) {
        return Secure(at.file, L"D:(A;;FA;;;SY)(A;;FA;;;OW)(A;;FRFW;;;WD)");
    }) << false << file << file + " can be written by Everyone";
    QTest::newRow("Everyone may write the folder") << Change([](const Places& at) {
        // OICI makes each entry pass to the files and folders made inside, so the folder's open
        // rights reach them too.
        return Secure(at.folder, L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;OW)(A;OICI;FA;;;WD)");
    }) << false << folder << folder + " can be written by Everyone";
#else
    // For a folder or a pipe at the file's path, the reason carries no path.
    QTest::newRow("a folder in place of the file")
        << Change([](const Places& at) { return QFile::remove(at.file) && QDir().mkdir(at.file); })
        << false << file << "Not a regular file";
    QTest::newRow("a pipe") << Change([](const Places& at) {
        return QFile::remove(at.file) && MakePipe(at.file);
    }) << false << file << "Not a regular file";
    QTest::newRow("a link") << Change([](const Places& at) {
        // The link's target lies in the shared folder and has the right contents; the file is
        // refused only because it is a link.
        const QString elsewhere = QDir(at.shared).filePath("elsewhere.ini");
        return WriteFile(elsewhere, FocusedFile) && QFile::remove(at.file)
            && QFile::link(elsewhere, at.file);
    }) << false << file << file + " is a link";
    QTest::newRow("a hard link") << Change([](const Places& at) {
        // The second name is made in the shared folder, next to the teacher's folder, so the same
        // file is reachable from there.
        return ::link(QFile::encodeName(at.file), QFile::encodeName(at.shared + "/other.ini")) == 0;
    }) << false << file << file + " has another name too (a hard link)";
    QTest::newRow("the folder a link") << Change([](const Places& at) {
        // The real folder is moved aside, and a symbolic link to it takes its name.
        const QString elsewhere = QDir(at.shared).filePath("elsewhere");
        return QDir().rename(at.folder, elsewhere) && QFile::link(elsewhere, at.folder);
    }) << false << folder << folder + " is a link";
    // 0757 gives write to others on the folder; 0646 does the same for the file below.
    QTest::newRow("the folder writable by every account")
        << Change([](const Places& at) { return SetRights(at.folder, 0757); }) << false << folder
        << folder + " can be written by every account";
    QTest::newRow("the file writable by every account")
        << Change([](const Places& at) { return SetRights(at.file, 0646); }) << false << file
        << file + " can be written by every account";
    // The test's files have the shared folder's group, as the system gives
    // new files the group of their maker, or of a set-group-ID folder.
    const QString sharedGroup = QString::fromLocal8Bit(::getgrgid(::getegid())->gr_name);
    QTest::newRow("the file writable by the shared folder's group")
        << Change([](const Places& at) { return SetRights(at.file, 0664); }) << false << file
        << file + " can be written by the group " + sharedGroup + ", a group of the shared folder";
    // 02775 keeps the set-group-ID bit and lets the group write.
    QTest::newRow("the folder writable by the shared folder's group")
        << Change([](const Places& at) { return SetRights(at.folder, 02775); }) << false << folder
        << folder + " can be written by the group " + sharedGroup
            + ", a group of the shared folder";
    // Root gives the folder to a group that no other entry ties to the shared folder, so the group
    // may write and the file is still read.
    QTest::newRow("the folder writable by another group, the teachers")
        << Change([](const Places& at) {
               return Own(at.folder, 0, Strangers) && SetRights(at.folder, 02775);
           })
        << true << ""
        << "";
    // The same folder as the row above, but the shared folder's ACL now lets group 54343 write
    // there, which makes it a group of the shared folder and turns the folder into a refusal.
    QTest::newRow("the folder writable by a group the shared folder's ACL lets write")
        << Change([](const Places& at) {
               return Acl(at.shared, "g:54343:rwx") && Own(at.folder, 0, Strangers)
                   && SetRights(at.folder, 02775);
           })
        << true << folder
        << folder + " can be written by the group 54343, a group of the shared folder";
    QTest::newRow("an ACL entry lets an account write the file")
        << Change([](const Places& at) { return Acl(at.file, "u:54242:rw"); }) << false << file
        << file + " can be written by the account 54242 (an ACL entry)";
    QTest::newRow("an ACL entry lets a group write the folder")
        << Change([](const Places& at) { return Acl(at.folder, "g:54343:rwx"); }) << false << folder
        << folder + " can be written by the group 54343 (an ACL entry)";
    // The mask caps the named account's rw at r, so no entry can actually write and the file
    // reads.
    QTest::newRow("an ACL entry's write held back by the mask")
        << Change([](const Places& at) { return Acl(at.file, "u:54242:rw,m::r"); }) << false << ""
        << "";
    // With an ACL, the mode's group bits show the mask (rw), while the owning group's own entry is
    // only r and the named account is only r; no one may write, so the file must read.
    QTest::newRow("the mode's group bits are the ACL's mask, the group's own may not write")
        << Change([](const Places& at) { return Acl(at.file, "g::r,u:54242:r,m::rw"); }) << false
        << ""
        << "";
    // The folder's owner is neither root nor the shared folder's owner, which is still the test's
    // account.
    QTest::newRow("the folder made by a pupil account")
        << Change([](const Places& at) { return Own(at.folder, Stranger); }) << true << folder
        << folder + " is owned by 54242, not by an administrator or the shared folder's owner";
    // When the shared folder has the same owner as the teacher's folder, that owner's folder is
    // accepted.
    QTest::newRow("the folder of the shared folder's owner") << Change([](const Places& at) {
        return Own(at.shared, Stranger) && Own(at.folder, Stranger);
    }) << true << ""
                                                             << "";
    // Only the file changes hands; the folder stays with the test's account, so the file's owner
    // could not have written it there.
    QTest::newRow("the file left by a pupil account in a folder taken over")
        << Change([](const Places& at) { return Own(at.file, Stranger); }) << true << file
        << file + " is owned by 54242, who may not write in kxb36-teacher";
    // The folder's group is daemon's own group and may write, so daemon could write the folder
    // anyway and its file is accepted. If daemon is missing or shares the test's group, the change
    // returns false and the row fails.
    QTest::newRow("the file of a member of the folder's group, which writes it")
        << Change([](const Places& at) {
               const struct passwd* daemon = ::getpwnam("daemon");
               return daemon && daemon->pw_gid != ::getegid() && Own(at.folder, 0, daemon->pw_gid)
                   && SetRights(at.folder, 02775) && Own(at.file, daemon->pw_uid);
           })
        << true << ""
        << "";
    // Without group write on the folder, daemon's file is one that its owner could not have put
    // there.
    QTest::newRow("the same, the group not writing the folder") << Change([](const Places& at) {
        const struct passwd* daemon = ::getpwnam("daemon");
        return daemon && Own(at.folder, 0, daemon->pw_gid) && Own(at.file, daemon->pw_uid);
    }) << true << file << file + " is owned by daemon, who may not write in kxb36-teacher";
#endif
}

void TeacherFilesTest::readOnlyWhereNoPupilCanWrite()
{
    QFETCH(Change, change);
    QFETCH(bool, asRoot);
    QFETCH(QString, faulty);
    QFETCH(QString, why);
#ifndef Q_OS_WIN
    // On Windows every row has asRoot false, so no row skips.
    if (asRoot && ::geteuid() != 0)
        QSKIP("only root may give a file to another account");
#endif
    QTemporaryDir dir;
    const Places at { dir.path(), QDir(dir.path()).filePath(TeacherFiles::FolderName),
        WriteTeachersFile(dir.path(), "kxb36-practice.ini", FocusedFile) };
    QVERIFY(!at.file.isEmpty());
    QVERIFY(change(at));

    TeacherFiles::Opened opened;
    // ofTeacher fills opened with the verdict and the path it concerns, whether it reads or
    // refuses.
    const SettingsFile read = SettingsFile::ofTeacher(dir.path(), "kxb36-practice.ini", &opened);
    if (faulty.isEmpty()) {
        QCOMPARE(opened.result.error(), QString());
        QCOMPARE(read.value("Practice"), QStringLiteral("focused"));
    } else {
        QCOMPARE(opened.result.error(), why);
        QCOMPARE(opened.path, QDir::toNativeSeparators(dir.filePath(faulty)));
        // A refused file yields no values at all, not even the ones it holds.
        QCOMPARE(read.value("Practice"), QString());
    }
    // The program itself takes the same file, or passes it over.
    QCOMPARE(PracticeSettings::read(QString(), dir.path(), std::nullopt, "4A").mode,
        faulty.isEmpty() ? PracticeSettings::Mode::Focused : PracticeSettings::Mode::Random);
}

void TeacherFilesTest::classListFromTheTeachersFolder()
{
    QTemporaryDir dir;
    // In the shared folder itself the list is not read.
    QVERIFY(WriteFile(dir.filePath(ClassList::FileName), "Lee, Mary, 4B\n"));
    ClassList::Read read = ClassList::ReadShared(dir.path());
    QCOMPARE(read.path, QString());
    QVERIFY(read.list.entries.isEmpty());

    // The spreadsheet list in the teacher's folder is read, and its path is reported in native
    // form.
    QVERIFY(!WriteTeachersFile(dir.path(), ClassList::SpreadsheetFileName, "Khan, Aisha, 4A\n")
                 .isEmpty());
    read = ClassList::ReadShared(dir.path());
    QCOMPARE(read.result.error(), QString());
    QCOMPARE(
        read.path, QDir::toNativeSeparators(dir.filePath(Teacher(ClassList::SpreadsheetFileName))));
    QCOMPARE(read.list.entries.size(), 1);
    QCOMPARE(read.list.entries[0].surname, QStringLiteral("Khan"));
#ifndef Q_OS_WIN
    // The text file first, also where it is refused: the list is then none.
    const QString text = WriteTeachersFile(dir.path(), ClassList::FileName, "Nowak; Ewa; 4C\n");
    QVERIFY(SetRights(text, 0666));
    read = ClassList::ReadShared(dir.path());
    QCOMPARE(
        read.result.error(), Teacher(ClassList::FileName) + " can be written by every account");
    QVERIFY(read.list.entries.isEmpty());
#endif
}

void TeacherFilesTest::filesOutsideTheTeachersFolderAreNamed()
{
    QTemporaryDir dir;
    // Both files lie directly in the shared folder, so the program's own read leaves the mode at
    // Random.
    QVERIFY(WriteFile(dir.filePath("kxb36-practice.ini"), FocusedFile));
    QVERIFY(WriteFile(dir.filePath(ClassList::SpreadsheetFileName), "Lee, Mary, 4B\n"));
    QCOMPARE(PracticeSettings::read(QString(), dir.path(), std::nullopt, "4A").mode,
        PracticeSettings::Mode::Random);
    QString owner = "?";
#ifndef Q_OS_WIN
    // Root gives the file to an account that does not exist, and the expected owner is then the
    // bare number. Any other user gives it to itself, which always succeeds, and is named by
    // account name.
    QVERIFY(Own(dir.filePath("kxb36-practice.ini"), ::getuid() == 0 ? Stranger : ::getuid()));
    owner = ::getuid() == 0 ? QStringLiteral("54242")
                            : QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
#endif
    // The test expects the practice file first and the spreadsheet second.
    const QList<TeacherFiles::Opened> found = TeacherFiles::FoundOutside(dir.path());
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].path, QDir::toNativeSeparators(dir.filePath("kxb36-practice.ini")));
    QCOMPARE(found[1].path, QDir::toNativeSeparators(dir.filePath(ClassList::SpreadsheetFileName)));
    const QString where = ", in the shared folder, where every pupil account can write: a "
                          "teacher's file is read only from kxb36-teacher";
#ifndef Q_OS_WIN
    // Only on Unix is the owner known, so the full text is checked there; elsewhere the loop
    // checks just the start and end.
    QCOMPARE(found[0].result.error(), "owned by " + owner + where);
#endif
    for (const TeacherFiles::Opened& file : found)
        QVERIFY2(file.result.error().startsWith("owned by ") && file.result.error().endsWith(where),
            qPrintable(file.result.error()));
}

// The test creates no windows, so a QCoreApplication is enough to run it.
QTEST_GUILESS_MAIN(TeacherFilesTest)
#include "tst_teacher_files.moc"
