// The Internet transfer: one asynchronous HTTP GET at a time, optionally through a named HTTP proxy,
// reporting its end through StateChanged.
#pragma once

#include <QObject>
#include <QString>

namespace gusherton {

// The transfer's states as StateChanged reports them. Only the two final states are reported.
enum TransferState : int {
    kTransferError = 11,              // the request failed, timed out or was cancelled; see ResponseCode
    kTransferResponseCompleted = 12,  // the whole reply has arrived
};

// How requests reach the server.
enum class TransferAccess : int {
    UseDefault = 0,  // the system's proxy settings
    Direct = 1,      // no proxy
    NamedProxy = 2,  // the HTTP proxy named by SetProxy
};

// ResponseCode values of a failed request that did not get an HTTP status from the server.
inline constexpr int kResponseTimedOut = 12002;
inline constexpr int kResponseNameNotResolved = 12007;
inline constexpr int kResponseCancelled = 12017;
inline constexpr int kResponseCannotConnect = 12029;
inline constexpr int kResponseConnectionAborted = 12030;
inline constexpr int kResponseInvalidUrl = 12005;
inline constexpr int kResponseInvalidProxy = 12008;
inline constexpr int kResponseOtherFailure = 12152;

class HttpTransfer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~HttpTransfer() override = default;

    // The access type and, for NamedProxy, the proxy as typed: "host:port", "host" (port 80) or
    // "http://host:port". Applies to the next request.
    virtual void SetProxy(TransferAccess access, const QString& proxyName) = 0;
    // Starts a GET of url (http or https), its query sent as given (only escapes of the unreserved
    // characters "-", ".", "_", "~", letters and digits may leave decoded). False, and no request, while
    // another request is still executing. A url holding a blank, a control or a non-ASCII character,
    // a url or proxy that cannot be used, is reported as a failed request, and so is a
    // reply with an HTTP error status (400 and above): its error page is never given as the reply.
    virtual bool Execute(const QString& url) = 0;
    virtual bool StillExecuting() const = 0;
    // Abandons the request. It reports kTransferError with kResponseCancelled before Cancel returns;
    // nothing more of that request is reported afterwards.
    virtual void Cancel() = 0;
    // 0 after a completed request; after a failed one, the HTTP status the server answered with
    // (404, 500, ...) or one of the kResponse codes above.
    virtual int ResponseCode() const = 0;
    // The next part of the reply of the last completed request, at most maxChars characters; ""
    // once it has all been read.
    virtual QString GetChunk(int maxChars) = 0;

signals:
    void StateChanged(int state);
};

}  // namespace gusherton
