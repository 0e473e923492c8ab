// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's file on Windows: who may have written it, told from the owner
// and the access list (DACL) of the open folder and file. The teacher's
// folder is held open, shared with no deleting, while the file is opened in
// it, so that it cannot be renamed or swapped between the check and the
// reading. TeacherFiles.h says what is taken.
#include "files/NativeFile.h"

#include "files/TeacherFolderRules.h"

#include <QDir>
#include <QList>

#include <algorithm>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace {

std::wstring NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

class Handle {
public:
    explicit Handle(HANDLE handle)
        : handle(handle)
    {
    }
    ~Handle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    const HANDLE handle;
};

// A folder or file opened only to read its security, itself where it is a
// link; share is how others may open it meanwhile.
HANDLE OpenToLookAt(const QString& path, DWORD share)
{
    return ::CreateFileW(NativePath(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES, share,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The owner and the access list of what is open at a handle.
class Security {
public:
    ~Security()
    {
        if (descriptor_)
            ::LocalFree(descriptor_);
    }

    bool read(HANDLE handle)
    {
        return ::GetSecurityInfo(handle, SE_FILE_OBJECT,
                   OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr, &list,
                   nullptr, &descriptor_)
            == ERROR_SUCCESS;
    }

    PSID owner = nullptr;
    PACL list = nullptr; // none: every account may do everything

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
};

// The rights that change a file, or what a folder holds.
constexpr DWORD WriteRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_DELETE_CHILD | DELETE
    | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

// The accounts and groups the list lets write, leaving out the entries that
// only pass down to what is made inside.
QList<PSID> Writers(PACL list)
{
    QList<PSID> writers;
    for (DWORD i = 0; list && i < list->AceCount; ++i) {
        ACE_HEADER* header = nullptr;
        if (!::GetAce(list, i, reinterpret_cast<void**>(&header))
            || header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE))
            continue;
        auto* entry = reinterpret_cast<ACCESS_ALLOWED_ACE*>(header);
        if (entry->Mask & WriteRights)
            writers.append(reinterpret_cast<PSID>(&entry->SidStart));
    }
    return writers;
}

bool IsAnyOf(PSID sid, std::initializer_list<WELL_KNOWN_SID_TYPE> types)
{
    for (const WELL_KNOWN_SID_TYPE type : types)
        if (::IsWellKnownSid(sid, type))
            return true;
    return false;
}

// Groups every pupil account is in: Everyone, Users, a domain's users.
bool IsEveryone(PSID sid)
{
    if (IsAnyOf(sid,
            { WinWorldSid, WinAuthenticatedUserSid, WinBuiltinUsersSid, WinInteractiveSid,
                WinBuiltinGuestsSid, WinAnonymousSid, WinNetworkSid }))
        return true;
    const UCHAR count = *::GetSidSubAuthorityCount(sid);
    const DWORD last = count > 0 ? *::GetSidSubAuthority(sid, count - 1) : 0;
    return count > 1 && *::GetSidSubAuthority(sid, 0) == SECURITY_NT_NON_UNIQUE
        && (last == DOMAIN_GROUP_RID_USERS || last == DOMAIN_GROUP_RID_GUESTS);
}

bool IsAdministration(PSID sid, PSID sharedOwner)
{
    return (sharedOwner && ::EqualSid(sid, sharedOwner))
        || IsAnyOf(sid, { WinBuiltinAdministratorsSid, WinLocalSystemSid });
}

QString NameOf(PSID sid)
{
    wchar_t name[256];
    wchar_t domain[256];
    DWORD nameSize = 256;
    DWORD domainSize = 256;
    SID_NAME_USE use {};
    if (::LookupAccountSidW(nullptr, sid, name, &nameSize, domain, &domainSize, &use)) {
        const QString account = QString::fromWCharArray(name, int(nameSize));
        return domainSize > 0
            ? QString::fromWCharArray(domain, int(domainSize)) + QLatin1Char('\\') + account
            : account;
    }
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(sid, &text))
        return QStringLiteral("?");
    const QString shown = QString::fromWCharArray(text);
    ::LocalFree(text);
    return shown;
}

// Why an account or group that may write the shared folder may write what
// security belongs to, besides its owner and the administration; empty
// where none may.
QString OthersWriting(const Security& security, const Security& shared, const QString& shown)
{
    if (!security.list)
        return TeacherFiles::EveryAccountText(shown);
    const QList<PSID> sharedWriters = Writers(shared.list);
    for (PSID writer : Writers(security.list)) {
        if (IsAdministration(writer, shared.owner))
            continue;
        const bool writesShared = !shared.list
            || std::any_of(sharedWriters.begin(), sharedWriters.end(),
                [writer](PSID other) { return ::EqualSid(writer, other); });
        if (writesShared || IsEveryone(writer))
            return TeacherFiles::WriterText(shown, NameOf(writer));
    }
    return {};
}

Result Distrusted(const QString& why) { return Result::failure(why, NativeFile::Untrusted); }

int LastError() { return static_cast<int>(::GetLastError()); }

} // namespace

Result NativeFile::openTrusted(const FilePlace& place, QString& faulty)
{
    (void)close();
    const QString folderPath = QDir(place.folder).filePath(place.subfolder);
    const QString folderShown = QDir::toNativeSeparators(place.subfolder);
    faulty = folderPath;
    constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const Handle shared(::CreateFileW(NativePath(place.folder).c_str(), READ_CONTROL, ShareAll,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (shared.handle == INVALID_HANDLE_VALUE)
        return failed(LastError());
    Security sharedSecurity;
    if (!sharedSecurity.read(shared.handle))
        return Distrusted(TeacherFiles::UnknownRightsText(QDir::toNativeSeparators(place.folder)));

    // Held without FILE_SHARE_DELETE: no one can rename it while it is open.
    const Handle folder(OpenToLookAt(folderPath, FILE_SHARE_READ | FILE_SHARE_WRITE));
    if (folder.handle == INVALID_HANDLE_VALUE)
        return failed(LastError());
    BY_HANDLE_FILE_INFORMATION info {};
    if (!::GetFileInformationByHandle(folder.handle, &info))
        return failed(LastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return refused(LinkFound, { place.folder, place.subfolder, {} });
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return Distrusted(TeacherFiles::NotAFolderText(folderShown));
    Security folderSecurity;
    if (!folderSecurity.read(folder.handle))
        return Distrusted(TeacherFiles::UnknownRightsText(folderShown));
    if (!folderSecurity.owner || !IsAdministration(folderSecurity.owner, sharedSecurity.owner))
        return Distrusted(TeacherFiles::FolderOwnerText(folderShown,
            folderSecurity.owner ? NameOf(folderSecurity.owner) : QStringLiteral("?")));
    if (const QString why = OthersWriting(folderSecurity, sharedSecurity, folderShown);
        !why.isEmpty())
        return Distrusted(why);

    faulty = place.path();
    const QString fileShown
        = QDir::toNativeSeparators(place.subfolder + QLatin1Char('/') + place.name);
    if (Result opened = openToRead(place); !opened.ok())
        return opened;
    Result trusted;
    Security fileSecurity;
    if (!::GetFileInformationByHandle(handle_, &info))
        trusted = failed(LastError());
    else if (info.nNumberOfLinks > 1)
        trusted = refused(OtherNameFound, place);
    else if (!fileSecurity.read(handle_))
        trusted = Distrusted(TeacherFiles::UnknownRightsText(fileShown));
    else if (const QString why = OthersWriting(fileSecurity, sharedSecurity, fileShown);
             !why.isEmpty())
        trusted = Distrusted(why);
    if (!trusted.ok())
        (void)close();
    return trusted;
}

QString NativeFile::ownerOf(const FilePlace& place)
{
    const Handle found(
        OpenToLookAt(place.path(), FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    if (found.handle == INVALID_HANDLE_VALUE)
        return {};
    Security security;
    return security.read(found.handle) && security.owner ? NameOf(security.owner)
                                                         : QStringLiteral("?");
}
