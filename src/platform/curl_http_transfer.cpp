#include "platform/curl_http_transfer.h"

#include <curl/curl.h>

#include <QSocketNotifier>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "numeric/cp1252.h"

namespace gusherton {

static_assert(std::is_same_v<curl_socket_t, int>, "the callbacks are declared with curl's socket type");

struct CurlHttpTransfer::Request {
    CURL* Easy = nullptr;
    qsizetype HeaderBytes = 0;
    bool HeadersTooLong = false;  // the header callback stopped the request at kMaxHeaderBytes
    bool BodyFull = false;        // the body callback stopped the request at kMaxReplyBytes
};

namespace {

int CodeOfCurlResult(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_CONNECT: return kResponseCannotConnect;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return kResponseNameNotResolved;
        case CURLE_OPERATION_TIMEDOUT: return kResponseTimedOut;
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE: return kResponseConnectionAborted;
        case CURLE_URL_MALFORMAT: return kResponseInvalidUrl;
        case CURLE_ABORTED_BY_CALLBACK: return kResponseCancelled;
        // A line longer than curl keeps, a reply that is not HTTP, and everything else.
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

CurlHttpTransfer::CurlHttpTransfer(QObject* parent) : HttpTransfer(parent) {
    // Counted by curl: each transfer's call is matched by the one in its destructor.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (multi_ != nullptr) {
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlHttpTransfer::OnSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlHttpTransfer::OnTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }
    curlTimer_.setSingleShot(true);
    connect(&curlTimer_, &QTimer::timeout, this, [this] { Drive(CURL_SOCKET_TIMEOUT, 0); });
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &CurlHttpTransfer::OnTimeout);
}

CurlHttpTransfer::~CurlHttpTransfer() {
    DropRequest();
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
    multi_ = nullptr;
    curl_global_cleanup();
}

void CurlHttpTransfer::SetProxy(TransferAccess access, const QString& proxyName) {
    access_ = access;
    proxyName_ = proxyName;
}

bool CurlHttpTransfer::Execute(const QString& url) {
    if (executing_) return false;
    executing_ = true;
    responseCode_ = 0;
    body_.clear();
    text_.clear();
    readPos_ = 0;
    const quint64 number = ++requestNumber_;

    // An address is sent exactly as it was built: printable ASCII only (a blank, a control or any other
    // character would have to be escaped by someone, and the caller does its own escaping).
    const bool printable = std::all_of(url.cbegin(), url.cend(), [](QChar ch) { return ch > u' ' && ch < u'\x7f'; });
    const QUrl target = printable ? QUrl(url, QUrl::StrictMode) : QUrl();
    const QString scheme = target.scheme().toLower();
    int refusal = 0;
    std::string proxy;
    if (!printable || !target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        target.host().isEmpty()) {
        refusal = kResponseInvalidUrl;
    } else if (access_ == TransferAccess::NamedProxy) {
        QString host;
        quint16 port = 0;
        if (ParseProxyName(proxyName_, &host, &port)) {
            const QString bracketed =
                host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
            proxy = QStringLiteral("http://%1:%2").arg(bracketed).arg(port).toStdString();
        } else {
            refusal = kResponseInvalidProxy;
        }
    }

    request_ = std::make_unique<Request>();
    if (refusal == 0) {
        // curl keeps its own copies of the texts it is given.
        CURL* easy = curl_easy_init();
        request_->Easy = easy;
        bool set = easy != nullptr && multi_ != nullptr;
        const auto option = [&](CURLoption name, auto value) {
            if (set) set = curl_easy_setopt(easy, name, value) == CURLE_OK;
        };
        option(CURLOPT_URL, url.toStdString().c_str());
        option(CURLOPT_HTTPGET, 1L);
        option(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        option(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirections are followed, never from https to http.
        option(CURLOPT_FOLLOWLOCATION, 1L);
        option(CURLOPT_MAXREDIRS, 50L);
        option(CURLOPT_REDIR_PROTOCOLS_STR, scheme == QLatin1String("https") ? "https" : "http,https");
        option(CURLOPT_USERAGENT, "Gusherton");
        option(CURLOPT_NOSIGNAL, 1L);
        option(CURLOPT_HEADERFUNCTION, &CurlHttpTransfer::OnHeader);
        option(CURLOPT_HEADERDATA, this);
        option(CURLOPT_WRITEFUNCTION, &CurlHttpTransfer::OnBody);
        option(CURLOPT_WRITEDATA, this);
        switch (access_) {
            case TransferAccess::NamedProxy:
                option(CURLOPT_PROXY, proxy.c_str());
                option(CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
                // Every address goes through the named proxy, whatever the environment exempts.
                option(CURLOPT_NOPROXY, "");
                break;
            // An empty proxy name: no proxy, not even one the environment names.
            case TransferAccess::Direct: option(CURLOPT_PROXY, ""); break;
            // Nothing set: curl takes the proxy the environment names (http_proxy, https_proxy, no_proxy).
            case TransferAccess::UseDefault: break;
        }
        if (!set) refusal = kResponseOtherFailure;
    }
    // Added, the request starts from the event loop: curl's timer asks for a call at once.
    if (refusal == 0 && curl_multi_add_handle(multi_, request_->Easy) != CURLM_OK) refusal = kResponseOtherFailure;
    if (refusal != 0) {
        // Reported like any other failure: through StateChanged, once the caller has returned.
        QTimer::singleShot(0, this, [this, number, refusal] {
            if (number == requestNumber_ && executing_) Fail(refusal);
        });
        return true;
    }
    timeout_.start(timeoutMs_);
    return true;
}

int CurlHttpTransfer::OnSocket(void*, int socket, int what, void* self, void*) {
    static_cast<CurlHttpTransfer*>(self)->Watch(socket, what);
    return 0;
}

int CurlHttpTransfer::OnTimer(void*, long timeoutMs, void* self) {
    auto* transfer = static_cast<CurlHttpTransfer*>(self);
    // curl is never called back from inside itself: even "now" (0 ms) waits for the event loop.
    if (timeoutMs < 0) {
        transfer->curlTimer_.stop();
    } else {
        transfer->curlTimer_.start(static_cast<int>(std::min<long>(timeoutMs, 24L * 3600 * 1000)));
    }
    return 0;
}

std::size_t CurlHttpTransfer::OnHeader(char*, std::size_t size, std::size_t count, void* self) {
    Request* request = static_cast<CurlHttpTransfer*>(self)->request_.get();
    const std::size_t bytes = size * count;
    // curl hands over each line whole (a line longer than curl keeps fails the request inside curl).
    request->HeaderBytes += static_cast<qsizetype>(bytes);
    if (request->HeaderBytes > kMaxHeaderBytes) {
        // Taking fewer bytes than given stops the request.
        request->HeadersTooLong = true;
        return 0;
    }
    return bytes;
}

std::size_t CurlHttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlHttpTransfer*>(self);
    const std::size_t bytes = size * count;
    const auto room = static_cast<std::size_t>(kMaxReplyBytes - transfer->body_.size());
    const std::size_t take = std::min(room, bytes);
    transfer->body_.append(data, static_cast<qsizetype>(take));
    if (take < bytes) {
        // Enough of it: the rest is never read.
        transfer->request_->BodyFull = true;
        return 0;
    }
    return bytes;
}

void CurlHttpTransfer::Watch(int socket, int what) {
    if (what == CURL_POLL_REMOVE) {
        const auto found = sockets_.constFind(socket);
        if (found == sockets_.cend()) return;
        // A notifier may be the one whose signal is being handled: it goes once that has returned.
        for (QSocketNotifier* notifier : {found->Read, found->Write}) {
            if (notifier == nullptr) continue;
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        sockets_.erase(found);
        return;
    }
    Notifiers& notifiers = sockets_[socket];
    const auto watch = [&](QSocketNotifier*& notifier, QSocketNotifier::Type type, int event, bool wanted) {
        if (wanted && notifier == nullptr) {
            notifier = new QSocketNotifier(socket, type, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, socket, event] { Drive(socket, event); });
        }
        if (notifier != nullptr) notifier->setEnabled(wanted);
    };
    watch(notifiers.Read, QSocketNotifier::Read, CURL_CSELECT_IN, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watch(notifiers.Write, QSocketNotifier::Write, CURL_CSELECT_OUT, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlHttpTransfer::Drive(int socket, int events) {
    if (multi_ == nullptr) return;
    int running = 0;
    curl_multi_socket_action(multi_, socket, events, &running);
    // Only now, with curl returned, may the request end (and the caller's handler start the next one).
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE && request_ && message->easy_handle == request_->Easy) {
            Finish(message->data.result);
            return;
        }
    }
}

void CurlHttpTransfer::Finish(int curlResult) {
    long status = 0;
    curl_easy_getinfo(request_->Easy, CURLINFO_RESPONSE_CODE, &status);
    if (request_->HeadersTooLong) {
        Fail(kResponseOtherFailure);
    } else if (status >= 400) {
        Fail(static_cast<int>(status));
    } else if (curlResult != CURLE_OK && !request_->BodyFull) {
        Fail(CodeOfCurlResult(static_cast<CURLcode>(curlResult)));
    } else {
        Complete();
    }
}

void CurlHttpTransfer::OnTimeout() {
    if (executing_) Fail(kResponseTimedOut);
}

void CurlHttpTransfer::DropRequest() {
    timeout_.stop();
    if (request_ && request_->Easy != nullptr) {
        // Closes the request's connection (curl says which sockets to stop watching) and forgets it.
        if (multi_ != nullptr) curl_multi_remove_handle(multi_, request_->Easy);
        curl_easy_cleanup(request_->Easy);
    }
    request_.reset();
}

void CurlHttpTransfer::Fail(int code) {
    DropRequest();
    body_.clear();
    executing_ = false;
    responseCode_ = code;
    emit StateChanged(kTransferError);
}

void CurlHttpTransfer::Complete() {
    DropRequest();
    const std::string utf8 = Cp1252ToUtf8(std::string_view(body_.constData(), static_cast<std::size_t>(body_.size())));
    text_ = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    body_.clear();
    readPos_ = 0;
    executing_ = false;
    responseCode_ = 0;
    emit StateChanged(kTransferResponseCompleted);
}

void CurlHttpTransfer::Cancel() {
    if (!executing_) return;
    ++requestNumber_;
    Fail(kResponseCancelled);
}

QString CurlHttpTransfer::GetChunk(int maxChars) {
    if (maxChars <= 0 || readPos_ >= text_.size()) return {};
    const QString chunk = text_.mid(readPos_, maxChars);
    readPos_ += chunk.size();
    return chunk;
}

}  // namespace gusherton
