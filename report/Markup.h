// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way the report writes markup, the page's HTML and the SVG drawings
// in it: every text and attribute value goes through it and is escaped, so
// that nothing a pupil typed or a translation holds is taken as markup.

#include <QIODevice>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>

namespace Report {

class Markup {
public:
    // An attribute and its value, which is escaped.
    struct Attribute {
        Attribute(QLatin1StringView name, QString value)
            : name(name)
            , value(std::move(value))
        {
        }
        Attribute(QLatin1StringView name, int value)
            : name(name)
            , value(QString::number(value))
        {
        }
        Attribute(QLatin1StringView name, const char* value)
            : name(name)
            , value(QLatin1StringView(value))
        {
        }
        QLatin1StringView name;
        QString value;
    };
    using Attributes = std::initializer_list<Attribute>;

    // What fills a %1 to %9 of a sentence: a text, escaped, or markup.
    struct Part {
        Part(QString text)
            : text(std::move(text))
        {
        }
        Part(std::function<void(Markup&)> markup)
            : markup(std::move(markup))
        {
        }
        QString text;
        std::function<void(Markup&)> markup;
    };

    // Markup written to out a piece at a time, or, without out, kept until
    // taken.
    explicit Markup(QIODevice* out = nullptr);
    // Writes what is left to out.
    ~Markup();
    Markup(const Markup&) = delete;
    Markup& operator=(const Markup&) = delete;

    // <!DOCTYPE html>, a line of its own.
    Markup& doctype();
    // <tag name="value">.
    Markup& open(QLatin1StringView tag, Attributes attributes = {});
    // </tag>.
    Markup& close(QLatin1StringView tag);
    // An element without content: <tag name="value"/> as in SVG.
    Markup& empty(QLatin1StringView tag, Attributes attributes = {});
    // A text, escaped.
    Markup& text(QStringView text);
    // <tag name="value">text</tag>.
    Markup& element(QLatin1StringView tag, QStringView text) { return element(tag, {}, text); }
    Markup& element(QLatin1StringView tag, Attributes attributes, QStringView text);
    // <style> with the program's own style sheets, which are not escaped.
    Markup& style(std::initializer_list<QLatin1StringView> sheets);
    // A translated sentence whose %1 to %9 are filled by parts: "From %1:
    // ...", where %1 is a list of <code> elements.
    Markup& sentence(QStringView pattern, std::initializer_list<Part> parts);

    // The markup kept, for a Markup without out.
    QString take();
    // Writes the markup so far to out.
    void flush();

private:
    void startTag(QLatin1StringView tag, Attributes attributes);
    void escaped(QStringView text);
    void written(); // writes to out once enough is kept

    QIODevice* out_;
    QString kept_;
};

// Names, each a <code> element, between commas: "a.txt, b.txt".
Markup::Part CodeList(const QStringList& names);

} // namespace Report
