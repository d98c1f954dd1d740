#pragma once

#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/JsonField.h"

// One published announcement as the remote list holds it.
struct AnnouncementData {
    int ID = 0;
    // 0 everywhere, 1 iPhones only, 2 Android only.
    int Platfrom = 0;
    engine::DateTime SDate;
    // Days the page stays up from SDate; -1 without end.
    int Day = 0;
    std::string Title_zhTW;
    std::string Content_zhTW;
    std::string Title_zhCN;
    std::string Content_zhCN;
    std::string Title_en;
    std::string Content_en;
    std::string Title_ja;
    std::string Content_ja;
    std::string Url;
    std::string ImgUrl_zhTW;
    std::string ImgUrl_zhCN;
    std::string ImgUrl_en;
    std::string ImgUrl_ja;

    BRIM_JSON_FIELDS(AnnouncementData, ID, Platfrom, SDate, Day, Title_zhTW, Content_zhTW, Title_zhCN,
                     Content_zhCN, Title_en, Content_en, Title_ja, Content_ja, Url, ImgUrl_zhTW, ImgUrl_zhCN,
                     ImgUrl_en, ImgUrl_ja)
};
