// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Markup.h"

#include <utility>

namespace Report {

namespace {

    // Written to the device in pieces of about this many characters.
    constexpr qsizetype PieceSize = 64 * 1024;

} // namespace

Markup::Markup(QIODevice* out)
    : out_(out)
{
}

// Flushes whatever is still kept; without out, flush returns at once, so markup that was never
// taken is dropped.
Markup::~Markup() { flush(); }

void Markup::escaped(QStringView text)
{
    // Unescaped characters are copied in runs rather than one by one: from marks where the current
    // run began, so "a<b" appends "a", then "&lt;", then "b".
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1StringView entity;
        switch (text[i].unicode()) {
        case '<':
            entity = QLatin1StringView("&lt;");
            break;
        case '>':
            entity = QLatin1StringView("&gt;");
            break;
        case '&':
            entity = QLatin1StringView("&amp;");
            break;
        case '"':
            entity = QLatin1StringView("&quot;");
            break;
        default:
            // Any other character stays in the current run and is copied later with its
            // neighbours.
            continue;
        }
        kept_.append(text.sliced(from, i - from));
        kept_.append(entity);
        from = i + 1;
    }
    // The tail after the last escaped character, or the whole text when nothing needed escaping.
    kept_.append(text.sliced(from));
}

void Markup::written()
{
    // Only close calls this, so writes happen at element ends and kept_ may grow past PieceSize
    // inside one element; without out, nothing is written and everything waits for take.
    if (out_ && kept_.size() >= PieceSize)
        flush();
}

Markup& Markup::doctype()
{
    kept_.append(QLatin1StringView("<!DOCTYPE html>\n"));
    return *this;
}

void Markup::startTag(QLatin1StringView tag, Attributes attributes)
{
    kept_.append(QLatin1Char('<'));
    kept_.append(tag);
    for (const Attribute& attribute : attributes) {
        kept_.append(QLatin1Char(' '));
        kept_.append(attribute.name);
        kept_.append(QLatin1StringView("=\""));
        // Only the value is escaped; the name is a Latin-1 literal from the program and is
        // appended as it stands.
        escaped(attribute.value);
        kept_.append(QLatin1Char('"'));
    }
}

Markup& Markup::open(QLatin1StringView tag, Attributes attributes)
{
    startTag(tag, attributes);
    kept_.append(QLatin1Char('>'));
    return *this;
}

Markup& Markup::close(QLatin1StringView tag)
{
    kept_.append(QLatin1StringView("</"));
    kept_.append(tag);
    kept_.append(QLatin1Char('>'));
    written();
    return *this;
}

Markup& Markup::empty(QLatin1StringView tag, Attributes attributes)
{
    startTag(tag, attributes);
    kept_.append(QLatin1StringView("/>"));
    return *this;
}

Markup& Markup::text(QStringView text)
{
    escaped(text);
    return *this;
}

Markup& Markup::element(QLatin1StringView tag, Attributes attributes, QStringView text)
{
    open(tag, attributes);
    escaped(text);
    return close(tag);
}

Markup& Markup::style(std::initializer_list<QLatin1StringView> sheets)
{
    kept_.append(QLatin1StringView("<style>"));
    for (QLatin1StringView css : sheets)
        kept_.append(css);
    kept_.append(QLatin1StringView("</style>"));
    return *this;
}

Markup& Markup::sentence(QStringView pattern, std::initializer_list<Part> parts)
{
    qsizetype from = 0;
    // A '%' counts only when a digit follows it and that digit is from 1 to the number of parts;
    // otherwise it stays as text. A '%' at the very end stays as text too, since i + 1 must be in
    // range. With "From %1: x" and one part, "From " is escaped, the part is written, from becomes
    // 7, and ": x" follows.
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        const int number = pattern[i + 1].digitValue();
        if (pattern[i] != QLatin1Char('%') || number < 1 || number > int(parts.size()))
            continue;
        escaped(pattern.sliced(from, i - from));
        const Part& part = parts.begin()[number - 1];
        // A Part built from a text leaves markup empty, so this choice follows the constructor
        // that was used.
        if (part.markup)
            part.markup(*this);
        else
            escaped(part.text);
        from = i + 2;
        // Skips the digit just used, so "%1%2" fills both places.
        ++i;
    }
    escaped(pattern.sliced(from));
    return *this;
}

// Leaves kept_ empty, so a later flush or the destructor writes nothing a second time.
QString Markup::take() { return std::exchange(kept_, QString()); }

void Markup::flush()
{
    if (!out_ || kept_.isEmpty())
        return;
    // The device receives UTF-8 whatever the page declares.
    out_->write(kept_.toUtf8());
    kept_.clear();
}

Markup::Part CodeList(const QStringList& names)
{
    // names is captured by value, so the Part can outlive the list it was made from.
    return std::function<void(Markup&)>([names](Markup& markup) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (i > 0)
                markup.text(u", ");
            markup.element(QLatin1StringView("code"), names[i]);
        }
    });
}

} // namespace Report
