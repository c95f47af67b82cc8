// The Internet transfer on libcurl's multi interface, driven from the event loop: curl names the sockets
// to watch (each watched by a QSocketNotifier) and when to call it again (a QTimer), so every step of a
// request runs on the user-interface thread, between other events, and no thread of the program's own
// is started.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <memory>

#include "platform/http_transfer.h"

class QSocketNotifier;

namespace gusherton {

class CurlHttpTransfer final : public HttpTransfer {
    Q_OBJECT

public:
    explicit CurlHttpTransfer(QObject* parent = nullptr);
    ~CurlHttpTransfer() override;

    void SetProxy(TransferAccess access, const QString& proxyName) override;
    bool Execute(const QString& url) override;
    bool StillExecuting() const override { return executing_; }
    void Cancel() override;
    int ResponseCode() const override { return responseCode_; }
    // The reply is read as Windows-1252 text, one byte a character.
    QString GetChunk(int maxChars) override;

    // A request that has not ended after this long fails with kResponseTimedOut (default 60 s).
    void SetRequestTimeoutMs(int ms) { timeoutMs_ = ms; }
    // At most this many bytes of a reply are kept; a longer reply ends there, completed.
    static constexpr qsizetype kMaxReplyBytes = 64 * 1024;
    // At most this many bytes of status and header lines are taken for one request, those of every
    // interim answer ("HTTP/1.1 100 Continue") and of every redirection counted with the final one's;
    // a server that sends more fails the request with kResponseOtherFailure, and the rest is never read.
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

private:
    // The easy handle of the request now executing, with what its callbacks have seen.
    struct Request;
    // curl's callbacks: where a socket is to be watched, when curl is to be called again, each status or
    // header line, each piece of the body.
    static int OnSocket(void* easy, int socket, int what, void* self, void* socketData);
    static int OnTimer(void* multi, long timeoutMs, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    void Watch(int socket, int what);
    // Lets curl act on a socket that is ready (or on its timer) and ends the request once curl has.
    void Drive(int socket, int events);
    void Finish(int curlResult);
    void OnTimeout();
    void Fail(int code);
    void Complete();
    void DropRequest();

    // The notifiers of one socket curl watches.
    struct Notifiers {
        QSocketNotifier* Read = nullptr;
        QSocketNotifier* Write = nullptr;
    };

    void* multi_ = nullptr;  // curl's multi handle, for the transfer's whole life
    std::unique_ptr<Request> request_;
    QHash<int, Notifiers> sockets_;
    QTimer curlTimer_;
    QTimer timeout_;
    TransferAccess access_ = TransferAccess::UseDefault;
    QString proxyName_;
    int timeoutMs_ = 60000;
    bool executing_ = false;
    int responseCode_ = 0;
    QByteArray body_;
    QString text_;
    qsizetype readPos_ = 0;
    quint64 requestNumber_ = 0;  // names the request now executing, so late events of an older one are ignored
};

// Parses a proxy name as typed ("host:port", "host", "http://host:port"): false when it names no
// usable host or port.
bool ParseProxyName(const QString& proxyName, QString* host, quint16* port);

}  // namespace gusherton
