// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's file on Linux and other POSIX systems: who may have written
// it, told from the owner, the mode and the POSIX ACL of what is actually
// open (fstat, fgetxattr on the descriptors), so that nothing can be swapped
// between the check and the reading. TeacherFiles.h says what is taken.
#include "files/NativeFile.h"

#include "files/TeacherFolderRules.h"

#include <QDir>
#include <QList>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd(fd)
    {
    }
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int fd;
};

QString AccountName(uid_t uid)
{
    std::vector<char> buffer(16384);
    struct passwd entry { };
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString GroupName(gid_t gid)
{
    std::vector<char> buffer(16384);
    struct group entry { };
    struct group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

// Whether the account uid is a member of the group gid.
bool IsMember(uid_t uid, gid_t gid)
{
    std::vector<char> buffer(16384);
    struct passwd entry { };
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    if (found->pw_gid == gid)
        return true;
    std::vector<gid_t> groups(64);
    int count = int(groups.size());
    while (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        if (count <= int(groups.size()))
            return false;
        groups.resize(size_t(count));
    }
    for (int i = 0; i < count; ++i)
        if (groups[size_t(i)] == gid)
            return true;
    return false;
}

// A POSIX ACL as Linux keeps it in the system.posix_acl_access attribute:
// a version, then entries of a tag, the permissions and an id, little-endian.
struct AccessList {
    static constexpr quint16 User = 0x02;
    static constexpr quint16 GroupObject = 0x04;
    static constexpr quint16 Group = 0x08;
    static constexpr quint16 Mask = 0x10;
    static constexpr quint16 Write = 0x02;

    struct Entry {
        quint16 tag;
        quint16 permissions;
        quint32 id;
    };
    bool present = false;
    quint16 groupObject = 0;
    quint16 mask = 07;
    QList<Entry> named; // the entries naming an account or a group

    // Whether an entry lets write, as the mask allows.
    bool writes(quint16 permissions) const { return permissions & mask & Write; }
};

// False where the list cannot be read or does not read as one.
bool ReadAccessList(int fd, AccessList& list)
{
    constexpr const char* Name = "system.posix_acl_access";
    QByteArray bytes;
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, Name, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP; // no list but the mode
        bytes.resize(size);
        const ssize_t read = ::fgetxattr(fd, Name, bytes.data(), size_t(bytes.size()));
        if (read >= 0) {
            bytes.truncate(read);
            break;
        }
        if (errno != ERANGE) // changed in between: asked again
            return false;
    }
    constexpr qsizetype Header = 4;
    constexpr qsizetype EntrySize = 8;
    if (bytes.size() < Header || (bytes.size() - Header) % EntrySize != 0
        || qFromLittleEndian<quint32>(bytes.constData()) != 2)
        return false;
    list.present = true;
    for (qsizetype at = Header; at < bytes.size(); at += EntrySize) {
        const char* entry = bytes.constData() + at;
        const AccessList::Entry read { qFromLittleEndian<quint16>(entry),
            qFromLittleEndian<quint16>(entry + 2), qFromLittleEndian<quint32>(entry + 4) };
        if (read.tag == AccessList::GroupObject)
            list.groupObject = read.permissions;
        else if (read.tag == AccessList::Mask)
            list.mask = read.permissions;
        else if (read.tag == AccessList::User || read.tag == AccessList::Group)
            list.named.append(read);
    }
    return true;
}

// What is open at fd, with its status, mode and access list.
struct Looked {
    struct stat status { };
    AccessList list;

    bool groupWrites() const
    {
        return list.present ? list.writes(list.groupObject) : (status.st_mode & S_IWGRP) != 0;
    }
};

bool LookAt(int fd, Looked& looked)
{
    return ::fstat(fd, &looked.status) == 0 && ReadAccessList(fd, looked.list);
}

// The groups whose members may write in the shared folder: its own group,
// and every group an ACL entry lets write.
QList<gid_t> WritingGroups(const Looked& shared)
{
    QList<gid_t> groups { shared.status.st_gid };
    for (const AccessList::Entry& entry : shared.list.named)
        if (entry.tag == AccessList::Group && shared.list.writes(entry.permissions))
            groups.append(entry.id);
    return groups;
}

// Why accounts other than the owner, root and the teachers may write what
// was looked at; empty where none can.
QString OthersWriting(const Looked& looked, const QList<gid_t>& sharedGroups, const QString& shown)
{
    if (looked.status.st_mode & S_IWOTH)
        return TeacherFiles::EveryAccountText(shown);
    if (looked.groupWrites() && sharedGroups.contains(looked.status.st_gid))
        return TeacherFiles::GroupText(shown, GroupName(looked.status.st_gid));
    for (const AccessList::Entry& entry : looked.list.named) {
        if (!looked.list.writes(entry.permissions))
            continue;
        return entry.tag == AccessList::User
            ? TeacherFiles::AccessListAccountText(shown, AccountName(entry.id))
            : TeacherFiles::AccessListGroupText(shown, GroupName(entry.id));
    }
    return {};
}

Result Distrusted(const QString& why) { return Result::failure(why, NativeFile::Untrusted); }

QString Shown(const QString& name) { return QDir::toNativeSeparators(name); }

} // namespace

Result NativeFile::openTrusted(const FilePlace& place, QString& faulty)
{
    (void)close();
    const QString folderPath = QDir(place.folder).filePath(place.subfolder);
    faulty = folderPath;
    const QString folderShown = Shown(place.subfolder);
    const Descriptor shared(
        ::open(QFile::encodeName(place.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (shared.fd < 0)
        return failed(errno);
    Looked sharedLooked;
    if (!LookAt(shared.fd, sharedLooked))
        return Distrusted(TeacherFiles::UnknownRightsText(Shown(place.folder)));

    // The teacher's folder, looked at before it is opened: a link is said as
    // such, and only a folder is opened.
    const QByteArray folderName = QFile::encodeName(place.subfolder);
    struct stat status { };
    if (::fstatat(shared.fd, folderName.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);
    if (S_ISLNK(status.st_mode))
        return refused(LinkFound, { place.folder, place.subfolder, {} });
    if (!S_ISDIR(status.st_mode))
        return Distrusted(TeacherFiles::NotAFolderText(folderShown));
    const Descriptor folder(::openat(shared.fd, folderName.constData(),
        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (folder.fd < 0)
        return failed(errno, { place.folder, place.subfolder, {} });
    Looked folderLooked;
    if (!LookAt(folder.fd, folderLooked))
        return Distrusted(TeacherFiles::UnknownRightsText(folderShown));
    const uid_t folderOwner = folderLooked.status.st_uid;
    if (folderOwner != 0 && folderOwner != sharedLooked.status.st_uid)
        return Distrusted(TeacherFiles::FolderOwnerText(folderShown, AccountName(folderOwner)));
    const QList<gid_t> sharedGroups = WritingGroups(sharedLooked);
    if (const QString why = OthersWriting(folderLooked, sharedGroups, folderShown); !why.isEmpty())
        return Distrusted(why);

    // The file, in the folder now open, as a file in a shared folder is
    // opened: no link, no pipe, no device; and here no other name either.
    faulty = place.path();
    const QString fileShown = Shown(place.subfolder + QLatin1Char('/') + place.name);
    if (Result opened = openToReadIn(folder.fd, place); !opened.ok())
        return opened;
    Looked fileLooked;
    Result trusted;
    if (!LookAt(fd_, fileLooked)) {
        trusted = Distrusted(TeacherFiles::UnknownRightsText(fileShown));
    } else if (fileLooked.status.st_nlink > 1) {
        trusted = refused(OtherNameFound, place);
    } else {
        // Made by someone who could make it there, unless the folder was
        // taken over, with what it held, from a pupil account that made it.
        const uid_t owner = fileLooked.status.st_uid;
        const bool ownerMayWrite = owner == 0 || owner == sharedLooked.status.st_uid
            || owner == folderOwner
            || (folderLooked.groupWrites() && IsMember(owner, folderLooked.status.st_gid));
        if (!ownerMayWrite)
            trusted = Distrusted(TeacherFiles::FileOwnerText(fileShown, AccountName(owner)));
        else if (const QString why = OthersWriting(fileLooked, sharedGroups, fileShown);
                 !why.isEmpty())
            trusted = Distrusted(why);
    }
    if (!trusted.ok())
        (void)close();
    return trusted;
}

QString NativeFile::ownerOf(const FilePlace& place)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(place.path()).constData(), &status) != 0)
        return {};
    return AccountName(status.st_uid);
}
