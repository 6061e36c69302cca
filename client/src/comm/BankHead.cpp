/*
 * Builds and edits the 200-byte fixed-width head of bank-side messages. Construction blank-fills
 * the head and stamps the local date and time into it. Setters then write text into fixed fields,
 * cut to width. The static helpers read answer fields back out and copy the session fields from
 * the process-wide template into a request head.
 */
#include "BankHead.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

BankHead bankHeadTemplate;

BankHead::BankHead()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    // The milliseconds within the current second come from the same clock reading as secs, so the
    // date field and both time fields agree.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&secs, &local);
    Fill(local, static_cast<int>(ms));
}

BankHead::BankHead(const std::tm& local, int millis)
{
    Fill(local, millis);
}

void BankHead::Fill(const std::tm& t, int millis)
{
    std::memset(data, ' ', kSize);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", (t.tm_year + 1900) % 10000, (t.tm_mon + 1) % 100,
                  t.tm_mday % 100);
    std::memcpy(data + 112, buf, 8);
    std::memcpy(data + 148, buf, 8);
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100);
    std::memcpy(data + 120, buf, 6);
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%03d", t.tm_hour % 100, t.tm_min % 100, t.tm_sec % 100,
                  ((millis % 1000) + 1000) % 1000);
    std::memcpy(data + 128, buf, 9);
    std::memcpy(data + 168, "client", 6);
    data[192] = '8';
}

void BankHead::Put(std::size_t offset, std::size_t width, const std::string& text)
{
    // No terminator is written, and the rest of the field is left as it was. A shorter text
    // written over a longer one keeps the longer one's tail, which is why the session setters
    // blank their field first.
    std::memcpy(data + offset, text.data(), std::min(width, text.size()));
}

void BankHead::SetTradeCode(const std::string& code) { Put(0, 6, code); }
void BankHead::SetBusinessCode(const std::string& code) { Put(196, 4, code); }

void BankHead::SetSessionText(const std::string& text)
{
    std::memset(data + 12, ' ', 100);
    Put(12, 100, text);
}

void BankHead::SetBankNo(const std::string& text)
{
    std::memset(data + 156, ' ', 4);
    Put(156, 4, text);
}

void BankHead::SetSessionHeadField(const std::string& text)
{
    std::memset(data + 160, ' ', 8);
    Put(160, 8, text);
}

std::string BankHead::GetReturnCode(const BankHead& head) { return head.Field(6, 6); }
std::string BankHead::GetReturnMessage(const BankHead& head) { return head.Field(12, 100); }

void BankHead::CopySessionFields(BankHead& head)
{
    if (&head == &bankHeadTemplate)
        return;
    std::memcpy(head.data + 12, bankHeadTemplate.data + 12, 100);
    std::memcpy(head.data + 156, bankHeadTemplate.data + 156, 4);
    std::memcpy(head.data + 160, bankHeadTemplate.data + 160, 8);
}
