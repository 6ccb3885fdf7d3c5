#include "platform/qt_network.h"

#include <cstdint>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/qt_text_codec.h"

namespace tumbra {

namespace {

constexpr qint64 kSocketReadBuffer = 64 * 1024;

class QtConnection : public Connection {
 public:
  // Takes the socket over, connecting or already connected.
  explicit QtConnection(QTcpSocket* socket) : socket_(socket) {
    socket_->setParent(nullptr);
    // Qt stops reading from the system once this much waits unread, so a peer that floods
    // fills its own side of the link rather than this program's memory.
    socket_->setReadBufferSize(kSocketReadBuffer);
  }

  ~QtConnection() override {
    QTcpSocket* socket = socket_;
    if (socket->state() == QAbstractSocket::ConnectedState) socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::ClosingState && QCoreApplication::instance()) {
      // Bytes still in the socket's buffer (a goodbye, say) go out before it is deleted; the
      // application owns it meanwhile, so it is freed even if the peer never answers.
      socket->setParent(QCoreApplication::instance());
      QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, &QObject::deleteLater);
      return;
    }
    delete socket;
  }

  void Send(std::string_view bytes) override {
    // While connecting, the socket keeps the bytes and writes them once it is connected.
    if (State() == ConnectionState::kClosed) return;
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  using Connection::Receive;
  std::string Receive(std::size_t maxBytes) override {
    // The socket keeps what arrived before the peer closed readable after it closed.
    // Only what is there: reading asks Qt for a buffer of the size requested.
    const qint64 available = socket_->bytesAvailable();
    const qint64 most = maxBytes < static_cast<std::size_t>(available)
                            ? static_cast<qint64>(maxBytes)
                            : available;
    if (most <= 0) return {};
    const QByteArray bytes = socket_->read(most);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }

  bool IsOpen() const override { return State() == ConnectionState::kOpen; }

  void Close() override {
    if (closed_) return;
    const ConnectionState was = State();
    closed_ = true;
    // An open socket still sends what it holds and then closes; a connecting one just stops.
    // One the peer closed is left alone, so what it sent last stays readable.
    if (was == ConnectionState::kOpen) {
      socket_->disconnectFromHost();
    } else if (was == ConnectionState::kConnecting) {
      socket_->abort();
    }
  }

  ConnectionState State() const override {
    if (closed_) return ConnectionState::kClosed;
    switch (socket_->state()) {
      case QAbstractSocket::HostLookupState:
      case QAbstractSocket::ConnectingState:
        return ConnectionState::kConnecting;
      case QAbstractSocket::ConnectedState:
        return ConnectionState::kOpen;
      default:
        return ConnectionState::kClosed;
    }
  }

 private:
  QTcpSocket* socket_;
  bool closed_ = false;  // closed from this side
};

class QtListener : public Listener {
 public:
  explicit QtListener(int port) {
    if (port < 0 || port > 65535) {
      error_ = "There is no port " + std::to_string(port) + ".";
      return;
    }
    if (!server_.listen(QHostAddress::Any, static_cast<quint16>(port))) {
      error_ = FromQString(server_.errorString());
    }
  }

  bool IsListening() const override { return server_.isListening(); }
  int Port() const override { return server_.isListening() ? server_.serverPort() : 0; }
  std::string ErrorText() const override { return error_; }

  std::unique_ptr<Connection> Accept() override {
    QTcpSocket* socket = server_.nextPendingConnection();
    if (socket == nullptr) return nullptr;
    return std::make_unique<QtConnection>(socket);
  }

  void Close() override { server_.close(); }

 private:
  QTcpServer server_;
  std::string error_;
};

}  // namespace

std::unique_ptr<Listener> QtNetworkService::Listen(int port) {
  return std::make_unique<QtListener>(port);
}

std::unique_ptr<Connection> QtNetworkService::Connect(const std::string& host, int port) {
  auto* socket = new QTcpSocket;
  auto connection = std::make_unique<QtConnection>(socket);
  if (!host.empty() && port >= 1 && port <= 65535) {
    socket->connectToHost(ToQString(host), static_cast<quint16>(port));
  }
  return connection;
}

}  // namespace tumbra
