/*
 * Runs one HTTP or HTTPS GET at a time with no proxy, a named HTTP proxy read by ParseProxyName,
 * or the system's proxy for the address. Execute resets the state and starts both the reply and a
 * single-shot timer. OnReadyRead and OnFinished collect at most kMaxReplyBytes of body. A timeout,
 * a cancel or an error ends in Fail, and a good reply ends in Complete. Both drop the reply, clear
 * executing_ and emit StateChanged, and Complete converts the body with Cp1252ToUtf8 into the text
 * that GetChunk hands out.
 */
#include "platform/qt_http_transfer.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>
#include <string>

#include "numeric/cp1252.h"

namespace gusherton {

namespace {

// Maps the network errors that have a response code of their own, direct and proxied alike; every
// other error gives kResponseOtherFailure.
int CodeOfNetworkError(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::ProxyConnectionRefusedError: return kResponseCannotConnect;
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ProxyNotFoundError: return kResponseNameNotResolved;
        case QNetworkReply::TimeoutError:
        case QNetworkReply::ProxyTimeoutError: return kResponseTimedOut;
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ProxyConnectionClosedError: return kResponseConnectionAborted;
        case QNetworkReply::OperationCanceledError: return kResponseCancelled;
        default: return kResponseOtherFailure;
    }
}

}  // namespace

bool ParseProxyName(const QString& proxyName, QString* host, quint16* port) {
    QString text = proxyName.trimmed();
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) text = text.mid(7);
    if (text.endsWith(QLatin1Char('/'))) text.chop(1);
    if (text.isEmpty()) return false;
    QString hostPart = text;
    int portValue = 80;
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    // An IPv6 address is written in brackets: "[::1]:8080".
    const bool bracketed = text.startsWith(QLatin1Char('['));
    // The last colon separates a port only when it lies after the closing bracket. So "[::1]"
    // keeps its colons and takes port 80, while "[::1]:8080" takes 8080.
    if (colon >= 0 && (!bracketed || colon > text.indexOf(QLatin1Char(']')))) {
        bool ok = false;
        portValue = text.mid(colon + 1).toInt(&ok);
        if (!ok || portValue < 1 || portValue > 65535) return false;
        hostPart = text.left(colon);
    }
    if (bracketed) {
        if (!hostPart.endsWith(QLatin1Char(']'))) return false;
        hostPart = hostPart.mid(1, hostPart.size() - 2);
    }
    const QUrl check(QStringLiteral("http://") +
                         (bracketed ? QLatin1Char('[') + hostPart + QLatin1Char(']') : hostPart) + QLatin1Char('/'),
                     QUrl::StrictMode);
    if (hostPart.isEmpty() || !check.isValid() || check.host().isEmpty()) return false;
    *host = hostPart;
    *port = static_cast<quint16>(portValue);
    return true;
}

QtHttpTransfer::QtHttpTransfer(QObject* parent) : HttpTransfer(parent) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &QtHttpTransfer::OnTimeout);
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtHttpTransfer::~QtHttpTransfer() { DropReply(); }

void QtHttpTransfer::SetProxy(TransferAccess access, const QString& proxyName) {
    access_ = access;
    proxyName_ = proxyName;
}

bool QtHttpTransfer::Execute(const QString& url) {
    // A call made while a transfer runs is refused with false. Otherwise Execute returns true,
    // even for an address or proxy it refuses, because that refusal comes later through
    // StateChanged.
    if (executing_) return false;
    executing_ = true;
    responseCode_ = 0;
    body_.clear();
    text_.clear();
    readPos_ = 0;
    // The request number lets a deferred refusal tell whether it still belongs to the current
    // transfer. Cancel bumps the number too.
    const quint64 request = ++request_;

    // An address is sent as it was built: printable ASCII only (a blank, a control or any other character
    // would have to be escaped by someone, and the caller does its own escaping). Parsed strictly, the
    // query leaves as it stands: QUrl decodes only the escapes of unreserved characters ("%2D" leaves as
    // "-"), which every server reads as the same address.
    const bool printable = std::all_of(url.cbegin(), url.cend(), [](QChar ch) { return ch > u' ' && ch < u'\x7f'; });
    const QUrl target = printable ? QUrl(url, QUrl::StrictMode) : QUrl();
    const QString scheme = target.scheme().toLower();
    int refusal = 0;
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (!printable || !target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        target.host().isEmpty()) {
        refusal = kResponseInvalidUrl;
    } else if (access_ == TransferAccess::NamedProxy) {
        QString host;
        quint16 port = 0;
        if (ParseProxyName(proxyName_, &host, &port)) {
            proxy = QNetworkProxy(QNetworkProxy::HttpProxy, host, port);
        } else {
            refusal = kResponseInvalidProxy;
        }
    } else if (access_ == TransferAccess::UseDefault) {
        const QList<QNetworkProxy> system = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(target));
        if (!system.isEmpty()) proxy = system.front();
    }
    if (refusal != 0) {
        // Reported like any other failure: through StateChanged, once the caller has returned.
        QTimer::singleShot(0, this, [this, request, refusal] {
            if (request == request_ && executing_) Fail(refusal);
        });
        return true;
    }

    // The manager's proxy is set anew on every request, so a change made by SetProxy takes effect
    // on the next Execute.
    manager_.setProxy(proxy);
    QNetworkRequest req(target);
    req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Gusherton"));
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    reply_ = manager_.get(req);
    QNetworkReply* reply = reply_;
    connect(reply, &QNetworkReply::readyRead, this, &QtHttpTransfer::OnReadyRead);
    connect(reply, &QNetworkReply::finished, this, &QtHttpTransfer::OnFinished);
    // The timer spans the whole transfer rather than the gap between reads; when it fires,
    // OnTimeout fails the transfer with kResponseTimedOut.
    timeout_.start(timeoutMs_);
    return true;
}

void QtHttpTransfer::OnReadyRead() {
    if (!reply_ || sender() != reply_) return;
    const qsizetype room = kMaxReplyBytes - body_.size();
    if (room > 0) body_.append(reply_->read(room));
    // Once the body reaches kMaxReplyBytes, the transfer ends here instead of in OnFinished. A
    // status of 400 or above fails with that status as the code; any other status completes with
    // the truncated body.
    if (body_.size() >= kMaxReplyBytes) {
        // Enough of it: the rest is never read.
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400) {
            Fail(status);
        } else {
            Complete();
        }
    }
}

void QtHttpTransfer::OnFinished() {
    if (!reply_ || sender() != reply_) return;
    const qsizetype room = kMaxReplyBytes - body_.size();
    if (room > 0) body_.append(reply_->read(room));
    const QNetworkReply::NetworkError error = reply_->error();
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        Fail(status);
    } else if (error != QNetworkReply::NoError) {
        Fail(CodeOfNetworkError(error));
    } else {
        Complete();
    }
}

void QtHttpTransfer::OnTimeout() {
    if (executing_) Fail(kResponseTimedOut);
}

// The reply is disconnected before the abort, so the finished signal that the abort raises cannot
// reenter OnFinished. It is deleted later, since this may run inside one of its own signals.
void QtHttpTransfer::DropReply() {
    timeout_.stop();
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void QtHttpTransfer::Fail(int code) {
    DropReply();
    // On failure the partial body is discarded, and responseCode_ holds either the HTTP status or
    // a kResponse code.
    body_.clear();
    executing_ = false;
    responseCode_ = code;
    emit StateChanged(kTransferError);
}

void QtHttpTransfer::Complete() {
    DropReply();
    const std::string utf8 = Cp1252ToUtf8(std::string_view(body_.constData(), static_cast<std::size_t>(body_.size())));
    text_ = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    body_.clear();
    readPos_ = 0;
    executing_ = false;
    responseCode_ = 0;
    emit StateChanged(kTransferResponseCompleted);
}

void QtHttpTransfer::Cancel() {
    if (!executing_) return;
    ++request_;
    Fail(kResponseCancelled);
}

QString QtHttpTransfer::GetChunk(int maxChars) {
    // Returns an empty string for a size of zero or less, or once all the text has been read;
    // Complete resets the position to the start.
    if (maxChars <= 0 || readPos_ >= text_.size()) return {};
    const QString chunk = text_.mid(readPos_, maxChars);
    readPos_ += chunk.size();
    return chunk;
}

}  // namespace gusherton
