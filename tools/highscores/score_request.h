// The HTTP side of the stand-in high-score server: where a request's head ends, its request line, the
// query of the high-score script, the decoding of a query value, and a request line made safe to print.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace gusherton::scoreserver {

// The longest head read; a longer one is answered 400.
inline constexpr qsizetype kLongestHead = 16 * 1024;

// The length of the head at the start of `bytes`, up to and including the empty line that ends it; a
// line ends with CRLF or with LF alone. -1 while no empty line has come.
qsizetype HeadLength(const QByteArray& bytes);

struct RequestLine {
    QByteArray Method;
    QByteArray Target;
    QByteArray Version;
};
// The first line of a head when it reads "METHOD TARGET HTTP/...", single blanks between.
std::optional<RequestLine> ReadRequestLine(const QByteArray& head);
// The first line of a head as it came, without its line end.
QByteArray FirstLine(const QByteArray& head);

// The query fields of the high-score script, from a target in origin form ("/cgi-bin/highscor.pl/?...")
// or in the absolute form a proxy receives ("http://HOST/cgi-bin/highscor.pl/?..."); nullopt for any
// other target. A key given twice keeps its last value.
std::optional<QHash<QByteArray, QByteArray>> ScriptQuery(const QByteArray& target);

// A query value: "+" a blank, "%XX" a Windows-1252 byte, anything else the byte itself; nullopt when a
// "%" is not followed by two hex digits.
std::optional<QString> QueryValue(const QByteArray& raw);

// Bytes as a console shows them harmlessly: printable ASCII as it is (a backslash doubled), every other
// byte "\xHH"; at most `longest` bytes of the input, "..." marking the rest.
QByteArray ConsoleText(const QByteArray& bytes, qsizetype longest = 200);

}  // namespace gusherton::scoreserver
