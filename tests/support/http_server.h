#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Tells code that is linked with `test_update_server` which port of 127.0.0.1 its update server has.
inline constexpr wchar_t kTestServerPortVariable[] = L"OSTMERE_TEST_SERVER_PORT";

struct HttpReply
{
    enum class Framing
    {
        ContentLength,
        Chunked,
        /// The end of the connection is the end of the body.
        None
    };

    std::string body{};
    int status = 200;
    Framing framing = Framing::ContentLength;
    /// The connection is closed after this many bytes of the body, although more were announced.
    std::optional<size_t> breakAfter{};
    /// The rest of the body is held back until `release`.
    std::optional<size_t> stallAfter{};
    /// Nothing at all is sent until `release`.
    bool stallAtOnce = false;
};

/// A real HTTP server on a free port of 127.0.0.1 that gives scripted replies, and 404 for any other path. Making one
/// turns it into the update server of this process and of the programs that it then starts.
class HttpServer
{
public:
    enum class Mode
    {
        Up,
        /// Holds its port and refuses every connection.
        Down
    };

    explicit HttpServer(Mode mode = Mode::Up);
    /// Cuts every open connection.
    ~HttpServer();

    /// `path` is as on the wire: "/VTL/VERSION.TXT". Replaces an earlier reply.
    void serve(const std::string& path, HttpReply reply);
    /// Ends every stall, also those to come.
    void release();

    /// In the order of arrival.
    std::vector<std::string> requestedPaths() const;
    /// Request line and headers.
    std::string lastRequest() const;
    /// Those that the client has not closed yet.
    int openConnections() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> m_Implementation;
};
