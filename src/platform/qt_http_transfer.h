// The Internet transfer on QNetworkAccessManager.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

#include "platform/http_transfer.h"

class QNetworkReply;

namespace gusherton {

class QtHttpTransfer final : public HttpTransfer {
    Q_OBJECT

public:
    explicit QtHttpTransfer(QObject* parent = nullptr);
    ~QtHttpTransfer() override;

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

private:
    void OnReadyRead();
    void OnFinished();
    void OnTimeout();
    void Fail(int code);
    void Complete();
    void DropReply();

    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    QTimer timeout_;
    TransferAccess access_ = TransferAccess::UseDefault;
    QString proxyName_;
    int timeoutMs_ = 60000;
    bool executing_ = false;
    int responseCode_ = 0;
    QByteArray body_;
    QString text_;
    qsizetype readPos_ = 0;
    quint64 request_ = 0;  // names the request now executing, so late events of an older one are ignored
};

// Parses a proxy name as typed ("host:port", "host", "http://host:port"): false when it names no
// usable host or port.
bool ParseProxyName(const QString& proxyName, QString* host, quint16* port);

}  // namespace gusherton
