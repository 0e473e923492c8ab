// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What an operation on a file tells its caller: that it went well, or the
// failure's text in the user's language, ready to be shown. code() keeps the
// system's own number of the error (errno, or GetLastError() on Windows), or
// one of NativeFile's reasons, so that a caller that words failures its own
// way can tell them apart; 0 when no number says more than the text.
class [[nodiscard]] Result {
public:
    Result() = default;
    static Result failure(QString error, int code = 0) { return Result(std::move(error), code); }

    bool ok() const { return !failed_; }
    const QString& error() const { return error_; }
    int code() const { return code_; }

private:
    Result(QString error, int code)
        : error_(std::move(error))
        , code_(code)
        , failed_(true)
    {
    }

    QString error_;
    int code_ = 0;
    bool failed_ = false;
};
