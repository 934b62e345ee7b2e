#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

// A web server on this machine that answers what it is told to and remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target; // The path with its query.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        bool hangs = false; // Says nothing until the server goes.
    };

    // The replies are given in order, and the last one from then on.
    explicit LoopbackServer(std::initializer_list<Reply> replies);
    ~LoopbackServer();

    // Such as "http://127.0.0.1:40123".
    std::string Host() const;

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}
