/*
 * Splits one HTTP request's raw bytes for the high-score server: HeadLength finds where the head
 * ends, FirstLine and ReadRequestLine take its request line, ScriptQuery splits the script's query
 * into fields, and QueryValue decodes one field from Windows-1252. ConsoleText renders bytes for
 * the log. No state is shared.
 */
#include "highscores/score_request.h"

#include <QList>
#include <algorithm>
#include <string>

#include "numeric/cp1252.h"

namespace gusherton::scoreserver {

namespace {

// Matched byte for byte, slash before "?" included, so "/cgi-bin/highscor.pl?x" is not the script.
const QByteArray kScript = "/cgi-bin/highscor.pl/?";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

qsizetype HeadLength(const QByteArray& bytes) {
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        const qsizetype lineLength = i - lineStart;
        // Length 0 is a bare LF line, length 1 holding CR a CRLF one; for "GET / HTTP/1.0\r\n\r\n"
        // the LF at index 17 ends an empty line, giving 18.
        if (lineLength == 0 || (lineLength == 1 && bytes[lineStart] == '\r')) return i + 1;
        lineStart = i + 1;
    }
    return -1;
}

QByteArray FirstLine(const QByteArray& head) {
    const qsizetype end = head.indexOf('\n');
    QByteArray line = end < 0 ? head : head.left(end);
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

std::optional<RequestLine> ReadRequestLine(const QByteArray& head) {
    const QList<QByteArray> parts = FirstLine(head).split(' ');
    // A doubled blank gives an extra empty part, so the count check fails.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || !parts[2].startsWith("HTTP/"))
        return std::nullopt;
    return RequestLine{parts[0], parts[1], parts[2]};
}

std::optional<QHash<QByteArray, QByteArray>> ScriptQuery(const QByteArray& target) {
    QByteArray path = target;
    // The absolute form a proxy receives: any host, the same script.
    if (path.startsWith("http://")) {
        const qsizetype slash = path.indexOf('/', 7);
        if (slash < 0) return std::nullopt;
        path = path.mid(slash);
    }
    if (!path.startsWith(kScript)) return std::nullopt;
    QHash<QByteArray, QByteArray> fields;
    for (const QByteArray& pair : path.mid(kScript.size()).split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // Pairs without "=" or with an empty key are dropped; insert keeps a repeated key's last
        // value.
        if (equals > 0) fields.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return fields;
}

std::optional<QString> QueryValue(const QByteArray& raw) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(raw.size()));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%') {
            // Both digits must be present, so a trailing "%4" gives nullopt.
            const int high = i + 2 < raw.size() ? HexDigit(raw[i + 1]) : -1;
            const int low = i + 2 < raw.size() ? HexDigit(raw[i + 2]) : -1;
            if (high < 0 || low < 0) return std::nullopt;
            // "%E9" gives 14 * 16 + 9 = 233.
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += c;
        }
    }
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QByteArray ConsoleText(const QByteArray& bytes, qsizetype longest) {
    static const char kHex[] = "0123456789abcdef";
    QByteArray text;
    // The cap counts input bytes; an escaped byte prints as four characters.
    const qsizetype shown = std::min(bytes.size(), longest);
    for (qsizetype i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\\') {
            text += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += static_cast<char>(byte);
        } else {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    if (shown < bytes.size()) text += "...";
    return text;
}

}  // namespace gusherton::scoreserver
