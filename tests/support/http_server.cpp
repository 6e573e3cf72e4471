#include "tests/support/http_server.h"

#include "core/platform/unique_handle.h"

#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <winsock2.h>

namespace {

void require(bool succeeded, const std::string& step)
{
    if (!succeeded)
        throw std::runtime_error{"HttpServer: " + step + " failed with " + std::to_string(WSAGetLastError())};
}

struct Winsock
{
    Winsock()
    {
        WSADATA data;
        require(WSAStartup(MAKEWORD(2, 2), &data) == 0, "WSAStartup");
    }
    ~Winsock() { WSACleanup(); }
};

/// Never blocks for long, so that its thread notices when the server stops.
class Socket
{
public:
    Socket(SOCKET socket, const std::atomic<bool>& stopping) : m_Socket{socket}, m_Stopping{stopping}
    {
        u_long on = 1;
        ioctlsocket(m_Socket, FIONBIO, &on);
        SetHandleInformation(reinterpret_cast<HANDLE>(m_Socket), HANDLE_FLAG_INHERIT, 0);
    }
    ~Socket() { closesocket(m_Socket); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    SOCKET get() const { return m_Socket; }

    /// False when the server stops first.
    bool await(short event) const
    {
        while (!m_Stopping) {
            WSAPOLLFD poll{m_Socket, event, 0};
            if (WSAPoll(&poll, 1, 10) != 0)
                return true;
        }
        return false;
    }

    /// Empty at the end of the connection.
    std::string receive() const
    {
        char bytes[1024];
        const int count = await(POLLRDNORM) ? recv(m_Socket, bytes, sizeof bytes, 0) : 0;
        return count > 0 ? std::string(bytes, count) : "";
    }

    void send(std::string_view bytes) const
    {
        while (!bytes.empty() && await(POLLWRNORM)) {
            const int count =
                ::send(m_Socket, bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), 16384)), 0);
            if (count < 0 && WSAGetLastError() != WSAEWOULDBLOCK)
                return;
            bytes.remove_prefix(std::max(count, 0));
        }
    }

private:
    SOCKET m_Socket;
    const std::atomic<bool>& m_Stopping;
};

/// Everything before the first byte of the body. A chunked body is one chunk.
std::string headOf(const HttpReply& reply)
{
    std::ostringstream head;
    head << "HTTP/1.1 " << reply.status << " Scripted\r\nConnection: close\r\n";
    switch (reply.framing) {
    case HttpReply::Framing::ContentLength:
        head << "Content-Length: " << reply.body.size() << "\r\n\r\n";
        break;
    case HttpReply::Framing::Chunked:
        head << "Transfer-Encoding: chunked\r\n\r\n" << std::hex << reply.body.size() << "\r\n";
        break;
    case HttpReply::Framing::None:
        head << "\r\n";
    }
    return head.str();
}

} // namespace

class HttpServer::Implementation
{
public:
    explicit Implementation(Mode mode)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int size = sizeof address;
        require(bind(m_Listener.get(), reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
        require(getsockname(m_Listener.get(), reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
        SetEnvironmentVariableW(kTestServerPortVariable, std::to_wstring(ntohs(address.sin_port)).c_str());
        // Wine would send even loopback requests to this proxy.
        SetEnvironmentVariableW(L"http_proxy", nullptr);

        if (mode == Mode::Up) {
            require(listen(m_Listener.get(), SOMAXCONN) == 0, "listen");
            m_Acceptor = std::jthread{[this] { acceptConnections(); }};
        }
    }

    ~Implementation()
    {
        m_Stopping = true;
        release();
    }

    void release() { SetEvent(m_Released.get()); }

    std::mutex mutex;
    std::map<std::string, HttpReply> replies;
    std::vector<std::string> paths;
    std::string lastRequest;
    std::atomic<int> openConnections = 0;

private:
    void acceptConnections()
    {
        std::vector<std::jthread> connections;
        while (m_Listener.await(POLLRDNORM)) {
            const SOCKET accepted = accept(m_Listener.get(), nullptr, nullptr);
            if (accepted == INVALID_SOCKET)
                continue;
            ++openConnections;
            connections.emplace_back([this, accepted] {
                converse(Socket{accepted, m_Stopping});
                --openConnections;
            });
        }
    }

    void converse(const Socket& client)
    {
        std::string request;
        while (!request.ends_with("\r\n\r\n")) {
            const std::string more = client.receive();
            if (more.empty())
                return;
            request += more;
        }
        answer(client, replyTo(request));
        shutdown(client.get(), SD_SEND);
        client.receive();
    }

    HttpReply replyTo(const std::string& request)
    {
        std::string method, path;
        std::istringstream{request} >> method >> path;

        const std::lock_guard lock{mutex};
        paths.push_back(path);
        lastRequest = request;
        const auto scripted = replies.find(path);
        return scripted != replies.end() ? scripted->second : HttpReply{.body = "Not found", .status = 404};
    }

    void answer(const Socket& client, const HttpReply& reply)
    {
        if (reply.stallAtOnce)
            WaitForSingleObject(m_Released.get(), INFINITE);
        client.send(headOf(reply));

        const auto body = std::string_view{reply.body}.substr(0, reply.breakAfter.value_or(std::string::npos));
        const auto early = body.substr(0, reply.stallAfter.value_or(std::string::npos));
        client.send(early);
        if (reply.stallAfter)
            WaitForSingleObject(m_Released.get(), INFINITE);
        client.send(body.substr(early.size()));
        if (reply.framing == HttpReply::Framing::Chunked && !reply.breakAfter)
            client.send("\r\n0\r\n\r\n");
    }

    std::atomic<bool> m_Stopping = false;
    UniqueHandle m_Released{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    Winsock m_Winsock;
    Socket m_Listener{socket(AF_INET, SOCK_STREAM, IPPROTO_TCP), m_Stopping};
    std::jthread m_Acceptor;
};

HttpServer::HttpServer(Mode mode) : m_Implementation{std::make_unique<Implementation>(mode)} {}

HttpServer::~HttpServer() = default;

void HttpServer::serve(const std::string& path, HttpReply reply)
{
    const std::lock_guard lock{m_Implementation->mutex};
    m_Implementation->replies[path] = std::move(reply);
}

void HttpServer::release()
{
    m_Implementation->release();
}

std::vector<std::string> HttpServer::requestedPaths() const
{
    const std::lock_guard lock{m_Implementation->mutex};
    return m_Implementation->paths;
}

std::string HttpServer::lastRequest() const
{
    const std::lock_guard lock{m_Implementation->mutex};
    return m_Implementation->lastRequest;
}

int HttpServer::openConnections() const
{
    return m_Implementation->openConnections;
}
