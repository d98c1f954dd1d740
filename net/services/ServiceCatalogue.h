#pragma once

#include <string_view>
#include <vector>

// One method of the game server's services as the server side sees it: its path
// ("IAreaServiceApi/DoAreaExplore"), the headers its calls carry, its reply record and how many
// arguments its request holds.
struct ServiceMethod {
    enum class Headers { None, Identity, AllThree };
    enum class Reply { ResponseResult, SongLibRecord, TableData, ApiSaveData, CreateUserResponse, Text };

    std::string_view path;
    Headers headers = Headers::AllThree;
    Reply reply = Reply::ResponseResult;
    int arguments = 0;
};

// The 93 methods of the 26 services, service by service in the clients' order.
class ServiceCatalogue {
public:
    static const std::vector<ServiceMethod>& All();
    // The method of a path without the leading slash, or null.
    static const ServiceMethod* Find(std::string_view path);
};
