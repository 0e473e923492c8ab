// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeHistory.h"

#include "files/NativeFile.h"
#include "lines/FactRecord.h"
#include "practice/FactsFiles.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace {

// A file is read in chunks of this size, never whole.
constexpr qint64 ChunkBytes = 1 << 20;
// The end of what was read of a file is kept, to tell a file written over in
// place from one that only grew.
constexpr qsizetype TailBytes = 64;
// A file's own facts on disk are brought up to date once this much more of
// it was read: what a rebuild reads again of each file.
constexpr qint64 BookLagBytes = 4 << 20;
// The merged facts are written to the cache again once this much was read
// since: what a later start reads again.
constexpr qint64 IndexLagBytes = 1 << 20;
// No cache file of ours is larger.
constexpr qint64 LargestCacheFile = 1 << 30;

// The cache's files: "KXBH", what the file holds and the form it has, the
// body packed (to about a third: each pupil's facts repeat their answers), and
// the hash of that, so that a file damaged or of another version is read as
// no file at all.
constexpr quint32 Magic = 0x4b584248;
constexpr quint16 IndexKind = 1;
constexpr quint16 BookKind = 2;
// 2: pupils keyed without the characters that do not show, and with the
// letters the code page lacks read back.
constexpr quint16 Form = 2;
constexpr auto StreamVersion = QDataStream::Qt_6_0;
constexpr auto Hash = QCryptographicHash::Sha1;
// zlib's fastest: the files shrink nearly as much as at its default.
constexpr int PackLevel = 1;
constexpr char IndexName[] = "practice-history.cache";

QByteArray Sealed(const QByteArray& body) { return QCryptographicHash::hash(body, Hash); }

bool WriteCacheFile(const QString& path, quint16 kind, const QByteArray& body)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    const QByteArray packed = qCompress(body, PackLevel);
    out << Magic << kind << Form << packed << Sealed(packed);
    return out.status() == QDataStream::Ok && file.commit();
}

// The body of a cache file of kind, or nothing when there is no such file, or
// it is damaged or foreign.
std::optional<QByteArray> ReadCacheFile(const QString& path, quint16 kind)
{
    QFile file;
    if (!NativeFile::openInto({ {}, {}, path }, file).ok() || file.size() > LargestCacheFile)
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint16 fileKind = 0;
    quint16 form = 0;
    in >> magic >> fileKind >> form;
    if (in.status() != QDataStream::Ok || magic != Magic || fileKind != kind || form != Form)
        return std::nullopt;
    QByteArray packed;
    QByteArray hash;
    in >> packed >> hash;
    if (in.status() != QDataStream::Ok || hash != Sealed(packed))
        return std::nullopt;
    QByteArray body = qUncompress(packed);
    if (body.isEmpty())
        return std::nullopt;
    return body;
}

QDataStream& operator<<(QDataStream& stream, const FactsFiles::Identity& identity)
{
    return stream << identity.volume << identity.file;
}

QDataStream& operator>>(QDataStream& stream, FactsFiles::Identity& identity)
{
    return stream >> identity.volume >> identity.file;
}

// How far a file was read, and what its last bytes were.
struct Extent {
    FactsFiles::Identity identity;
    qint64 bytes = 0; // up to the end of a whole line
    QByteArray tail; // up to TailBytes before bytes
};

QDataStream& operator<<(QDataStream& stream, const Extent& extent)
{
    return stream << extent.identity << extent.bytes << extent.tail;
}

QDataStream& operator>>(QDataStream& stream, Extent& extent)
{
    stream >> extent.identity >> extent.bytes >> extent.tail;
    if (extent.bytes < 0 || extent.tail.size() > TailBytes || extent.tail.size() > extent.bytes)
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

// Whether file still holds tail just before bytes: it grew, or stayed as it
// was, rather than being written over.
bool SameStart(QFile& file, const Extent& extent)
{
    if (extent.tail.isEmpty())
        return true;
    return file.seek(extent.bytes - extent.tail.size())
        && file.read(extent.tail.size()) == extent.tail;
}

struct LinesRead {
    Extent extent;
    qint64 bytes = 0; // read from the file
    bool ok = true; // false: a read failed, or the reading was stopped
};

// Adds each line of file from extent.bytes up to size to each book, and gives
// how far the last whole line reaches. A line still being written stays for
// the next time.
LinesRead ReadLines(QFile& file, const Extent& from, qint64 size,
    std::initializer_list<FactBook*> books, const std::atomic<bool>& stop)
{
    LinesRead read;
    read.extent = from;
    if (from.bytes >= size)
        return read;
    if (!file.seek(from.bytes)) {
        read.ok = false;
        return read;
    }
    QByteArray buffer;
    qint64 position = from.bytes; // of buffer's first byte
    qint64 left = size - from.bytes;
    bool passingOver = false; // within a line too long to be a fact line
    while (left > 0) {
        if (stop.load(std::memory_order_relaxed)) {
            read.ok = false;
            return read;
        }
        const qsizetype kept = buffer.size();
        const qint64 wanted = std::min(left, ChunkBytes);
        buffer.resize(kept + wanted);
        const qint64 got = file.read(buffer.data() + kept, wanted);
        if (got < 0) {
            read.ok = false;
            return read;
        }
        buffer.resize(kept + got);
        if (got == 0)
            break; // cut short meanwhile: the next refresh sees it
        left -= got;
        read.bytes += got;

        const char* const data = buffer.constData();
        qsizetype start = 0;
        while (const void* found = std::memchr(data + start, '\n', buffer.size() - start)) {
            const qsizetype end = static_cast<const char*>(found) - data;
            qsizetype length = end - start;
            if (length > 0 && data[end - 1] == '\r')
                --length;
            if (!passingOver && length <= FactRecord::LongestLine) {
                const FactRecord::ReadLine line
                    = FactRecord::ReadFact(QByteArrayView(data + start, length));
                for (FactBook* book : books)
                    book->add(line);
            }
            passingOver = false;
            start = end + 1;
        }
        if (buffer.size() - start > FactRecord::LongestLine) {
            // No fact line: passed over up to its end, never held whole.
            passingOver = true;
            start = buffer.size();
        }
        read.extent.tail = start >= TailBytes
            ? buffer.sliced(start - TailBytes, TailBytes)
            : (read.extent.tail + buffer.first(start)).right(TailBytes);
        position += start;
        read.extent.bytes = position;
        buffer.remove(0, start);
    }
    return read;
}

QString BookPath(const QString& cacheFolder, const QString& factsPath)
{
    const QByteArray name
        = QCryptographicHash::hash(factsPath.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return QDir(cacheFolder).filePath("practice-facts-" + QString::fromLatin1(name) + ".cache");
}

} // namespace

// ---- The worker's side ----

struct PracticeHistory::Outcome {
    // The facts of every file as now read; null when the same as before.
    std::shared_ptr<const FactBook> total;
    bool complete = false; // every facts file could be read
    bool stopped = false;
    qint64 bytesRead = 0;
};

// What was read of each facts file, and the merged facts, kept between
// refreshes and in the cache. Used by one refresh at a time, in the worker.
class PracticeHistory::Store {
public:
    Store(QString homeFolder, QString sharedFolder, QString cacheFolder,
        const std::atomic<bool>& stop)
        : home_(std::move(homeFolder))
        , shared_(std::move(sharedFolder))
        , cache_(std::move(cacheFolder))
        , stop_(stop)
    {
    }

    Outcome refresh();

private:
    // A facts file read into the merged facts: how far, and how far its own
    // facts on disk reach.
    struct Entry {
        QString path;
        Extent read;
        qint64 bookBytes = 0;
    };

    // A file's own facts, as kept in the cache.
    struct Book {
        Extent extent;
        FactBook facts;
    };

    enum class Change { Unchanged, Grown, New, Renewed };

    struct Found {
        FactsFiles::Place place;
        FactsFiles::Opened opened = FactsFiles::Opened::Missing;
        std::unique_ptr<QFile> file;
        FactsFiles::Identity identity;
        qint64 size = 0;
        Change change = Change::New;
        qsizetype entry = -1; // in entries_
    };

    void loadIndex();
    void saveIndex();
    std::optional<Book> loadBook(const QString& path, const FactsFiles::Identity& identity) const;
    void saveBook(const QString& path, const Book& book) const;
    // Reads found into its own facts (from the cache, as far as they still
    // hold) and merges them into total; nothing when the reading failed.
    std::optional<Entry> readWhole(Found& found, FactBook& total, Outcome& outcome);
    // Reads what found grew by into total.
    bool readGrowth(Found& found, Entry& entry, FactBook& total, Outcome& outcome);

    QString home_;
    QString shared_;
    QString cache_;
    const std::atomic<bool>& stop_;

    bool loaded_ = false;
    QList<Entry> entries_;
    std::shared_ptr<const FactBook> total_ = std::make_shared<FactBook>();
    std::shared_ptr<const FactBook> published_;
    // Read since the cache's merged facts were written.
    qint64 unsavedBytes_ = 0;
};

void PracticeHistory::Store::loadIndex()
{
    const std::optional<QByteArray> body
        = ReadCacheFile(QDir(cache_).filePath(IndexName), IndexKind);
    if (!body)
        return;
    QDataStream in(*body);
    in.setVersion(StreamVersion);
    quint32 count = 0;
    in >> count;
    QList<Entry> entries;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Entry entry;
        in >> entry.path >> entry.read >> entry.bookBytes;
        entries.append(entry);
    }
    auto total = std::make_shared<FactBook>();
    in >> *total;
    if (in.status() != QDataStream::Ok)
        return;
    entries_ = std::move(entries);
    total_ = std::move(total);
}

void PracticeHistory::Store::saveIndex()
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        out << quint32(entries_.size());
        for (const Entry& entry : entries_)
            out << entry.path << entry.read << entry.bookBytes;
        out << *total_;
    }
    if (WriteCacheFile(QDir(cache_).filePath(IndexName), IndexKind, body))
        unsavedBytes_ = 0;
}

auto PracticeHistory::Store::loadBook(
    const QString& path, const FactsFiles::Identity& identity) const -> std::optional<Book>
{
    const std::optional<QByteArray> body = ReadCacheFile(BookPath(cache_, path), BookKind);
    if (!body)
        return std::nullopt;
    QDataStream in(*body);
    in.setVersion(StreamVersion);
    QString bookPath;
    Book book;
    in >> bookPath >> book.extent >> book.facts;
    if (in.status() != QDataStream::Ok || bookPath != path || !(book.extent.identity == identity))
        return std::nullopt;
    return book;
}

void PracticeHistory::Store::saveBook(const QString& path, const Book& book) const
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        out << path << book.extent << book.facts;
    }
    WriteCacheFile(BookPath(cache_, path), BookKind, body);
}

auto PracticeHistory::Store::readWhole(Found& found, FactBook& total, Outcome& outcome)
    -> std::optional<Entry>
{
    std::optional<Book> book = loadBook(found.place.path, found.identity);
    // Only what the file still holds: a file cut short or written over
    // since is read from its start.
    if (book && (book->extent.bytes > found.size || !SameStart(*found.file, book->extent)))
        book.reset();
    if (!book) {
        book.emplace();
        book->extent.identity = found.identity;
    }
    const qint64 bookBytes = book->extent.bytes;
    const LinesRead read
        = ReadLines(*found.file, book->extent, found.size, { &book->facts }, stop_);
    outcome.bytesRead += read.bytes;
    if (!read.ok)
        return std::nullopt;
    book->extent = read.extent;
    Entry entry { found.place.path, read.extent, bookBytes };
    if (read.extent.bytes > bookBytes) {
        saveBook(found.place.path, *book);
        entry.bookBytes = read.extent.bytes;
    }
    total.merge(book->facts);
    return entry;
}

bool PracticeHistory::Store::readGrowth(
    Found& found, Entry& entry, FactBook& total, Outcome& outcome)
{
    if (found.size - entry.bookBytes <= BookLagBytes) {
        const LinesRead read = ReadLines(*found.file, entry.read, found.size, { &total }, stop_);
        outcome.bytesRead += read.bytes;
        unsavedBytes_ += read.bytes;
        if (read.ok)
            entry.read = read.extent;
        return read.ok;
    }
    // The file's own facts lag far behind: brought up to date on the way.
    // Lines the merged facts hold already are found again, and kept once.
    std::optional<Book> book = loadBook(found.place.path, found.identity);
    if (!book || book->extent.bytes > found.size || !SameStart(*found.file, book->extent)) {
        book.emplace();
        book->extent.identity = found.identity;
    }
    const LinesRead read
        = ReadLines(*found.file, book->extent, found.size, { &book->facts, &total }, stop_);
    outcome.bytesRead += read.bytes;
    unsavedBytes_ += read.bytes;
    if (!read.ok)
        return false;
    book->extent = read.extent;
    saveBook(found.place.path, *book);
    entry.read = read.extent;
    entry.bookBytes = read.extent.bytes;
    return true;
}

PracticeHistory::Outcome PracticeHistory::Store::refresh()
{
    Outcome outcome;
    if (!loaded_) {
        loadIndex();
        loaded_ = true;
    }
    const FactsFiles::Listing listing = FactsFiles::List(home_, shared_);
    outcome.complete = listing.complete;

    // Each file as it is now, against what was read of it.
    std::vector<Found> found;
    found.reserve(static_cast<std::size_t>(listing.places.size()));
    std::vector<bool> seen(static_cast<std::size_t>(entries_.size()));
    bool rebuild = false;
    for (const FactsFiles::Place& place : listing.places) {
        Found& file = found.emplace_back();
        file.place = place;
        file.file = std::make_unique<QFile>();
        file.opened = FactsFiles::Open(place, *file.file, file.identity, file.size);
        for (qsizetype i = 0; i < entries_.size(); ++i)
            if (entries_[i].path == place.path)
                file.entry = i;
        if (file.entry >= 0 && file.opened != FactsFiles::Opened::Missing)
            seen[static_cast<std::size_t>(file.entry)] = true;
        if (file.opened == FactsFiles::Opened::Refused)
            outcome.complete = false;
        if (file.opened != FactsFiles::Opened::Ok)
            continue;
        if (file.entry < 0) {
            file.change = Change::New;
            continue;
        }
        const Extent& read = entries_[file.entry].read;
        if (!(read.identity == file.identity) || file.size < read.bytes)
            file.change = Change::Renewed;
        else if (file.size == read.bytes)
            file.change = Change::Unchanged;
        else
            file.change = SameStart(*file.file, read) ? Change::Grown : Change::Renewed;
        rebuild = rebuild || file.change == Change::Renewed;
    }
    // A file gone from a folder that could be listed whole no longer counts;
    // one that could not be reached keeps what it had.
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i] && listing.complete)
            rebuild = true;

    if (rebuild) {
        // The merged facts anew from each file's own, without those of files
        // replaced, cut short or gone.
        auto total = std::make_shared<FactBook>();
        QList<Entry> entries;
        QStringList kept;
        for (Found& file : found) {
            if (stop_.load())
                break;
            if (file.opened == FactsFiles::Opened::Ok) {
                const std::optional<Entry> entry = readWhole(file, *total, outcome);
                if (entry)
                    entries.append(*entry);
                else
                    outcome.complete = false;
            } else if (file.opened == FactsFiles::Opened::Refused && file.entry >= 0) {
                // Unreadable now: what its own facts on disk hold, so that
                // the rest of it is read once it can be.
                const Entry& old = entries_[file.entry];
                if (const std::optional<Book> book = loadBook(old.path, old.read.identity)) {
                    total->merge(book->facts);
                    entries.append({ old.path, book->extent, book->extent.bytes });
                }
            }
        }
        if (!listing.complete) {
            for (qsizetype i = 0; i < entries_.size(); ++i) {
                const Entry& old = entries_[i];
                if (seen[static_cast<std::size_t>(i)])
                    continue;
                if (const std::optional<Book> book = loadBook(old.path, old.read.identity)) {
                    total->merge(book->facts);
                    entries.append({ old.path, book->extent, book->extent.bytes });
                }
            }
        }
        if (stop_.load()) {
            outcome.stopped = true;
            return outcome;
        }
        for (const Entry& old : std::as_const(entries_)) {
            const bool still = std::any_of(entries.cbegin(), entries.cend(),
                [&](const Entry& entry) { return entry.path == old.path; });
            if (!still)
                QFile::remove(BookPath(cache_, old.path));
        }
        entries_ = std::move(entries);
        total_ = std::move(total);
        saveIndex();
    } else {
        // Only what was added: the merged facts copied once, for the UI
        // thread may still be reading the ones it has.
        std::shared_ptr<FactBook> total;
        auto into = [&]() -> FactBook& {
            if (!total)
                total = std::make_shared<FactBook>(*total_);
            return *total;
        };
        bool newFiles = false;
        for (Found& file : found) {
            if (stop_.load())
                break;
            if (file.opened != FactsFiles::Opened::Ok || file.change == Change::Unchanged)
                continue;
            if (file.change == Change::New) {
                const std::optional<Entry> entry = readWhole(file, into(), outcome);
                if (entry) {
                    entries_.append(*entry);
                    newFiles = true;
                } else {
                    outcome.complete = false;
                }
            } else if (!readGrowth(file, entries_[file.entry], into(), outcome)) {
                // Lines read before the fault are found again next time, and
                // kept once.
                outcome.complete = false;
            }
        }
        if (stop_.load()) {
            outcome.stopped = true;
            return outcome;
        }
        if (total)
            total_ = std::move(total);
        if (newFiles || unsavedBytes_ > IndexLagBytes)
            saveIndex();
    }
    if (total_ != published_)
        outcome.total = published_ = total_;
    return outcome;
}

struct PracticeHistory::Shared {
    Shared(QString homeFolder, QString sharedFolder, QString cacheFolder)
        : store(std::move(homeFolder), std::move(sharedFolder), std::move(cacheFolder), stop)
    {
    }

    std::atomic<bool> stop = false;
    Store store; // one refresh at a time
    // Whom the worker hands a refresh's outcome to; null once gone.
    std::mutex mutex;
    PracticeHistory* owner = nullptr;
};

// ---- The owner's side ----

PracticeHistory::PracticeHistory(
    QString homeFolder, QString sharedFolder, QString cacheFolder, QObject* parent)
    : QObject(parent)
    , shared_(std::make_shared<Shared>(
          std::move(homeFolder), std::move(sharedFolder), std::move(cacheFolder)))
{
    shared_->owner = this;
}

PracticeHistory::~PracticeHistory()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->owner = nullptr;
    }
    shared_->stop = true;
    if (worker_ && !worker_->wait(QDeadlineTimer(EndWaitMilliseconds)))
        (void)worker_.release(); // keeps what it shares until the process ends
}

void PracticeHistory::refresh()
{
    if (running_) {
        again_ = true;
        return;
    }
    start();
}

void PracticeHistory::start()
{
    running_ = true;
    again_ = false;
    // The batches added so far are in their files by now: this refresh
    // finds them.
    addedBefore_.merge(added_);
    added_ = FactBook();
    // The last worker has handed its outcome over: only its end is left.
    if (worker_)
        worker_->wait();
    worker_.reset(QThread::create([shared = shared_] {
        const Outcome outcome = shared->store.refresh();
        // Under the lock, so that the owner cannot go meanwhile; an outcome
        // posted to it before it went goes with it.
        const std::lock_guard lock(shared->mutex);
        if (PracticeHistory* owner = shared->owner; owner && !outcome.stopped)
            QMetaObject::invokeMethod(
                owner, [owner, outcome] { owner->finish(outcome); }, Qt::QueuedConnection);
    }));
    worker_->start();
}

void PracticeHistory::finish(const Outcome& outcome)
{
    running_ = false;
    if (outcome.total)
        total_ = outcome.total;
    ready_ = outcome.complete;
    lastBytesRead_ = outcome.bytesRead;
    if (outcome.complete)
        addedBefore_ = FactBook();
    if (again_)
        start();
    emit refreshed();
}

std::optional<Fluency::PupilFacts> PracticeHistory::pupil(const QString& pupilKey) const
{
    if (!ready_)
        return std::nullopt;
    std::optional<Fluency::PupilFacts> facts;
    for (const FactBook* book : { total_.get(), &addedBefore_, &added_ }) {
        const Fluency::PupilFacts* found = book ? book->pupil(pupilKey) : nullptr;
        if (!found)
            continue;
        if (facts)
            facts->merge(*found);
        else
            facts = *found;
    }
    return facts;
}

void PracticeHistory::addBlock(const QByteArray& factLines)
{
    for (qsizetype start = 0; start < factLines.size();) {
        qsizetype end = factLines.indexOf('\n', start);
        if (end < 0)
            end = factLines.size();
        QByteArrayView line(factLines.constData() + start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        added_.add(FactRecord::ReadFact(line));
        start = end + 1;
    }
}
