#include "platform/HttpTransfer.h"

#include <curl/curl.h>

#include "platform/OffThreadWork.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace Ostrand::Platform
{
namespace
{

struct Active
{
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
};

long Milliseconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
    {
        return 1;
    }
    return static_cast<long>(std::min(seconds * 1000.0, 24.0 * 3600.0 * 1000.0));
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* active = static_cast<Active*>(user);
    std::size_t bytes = size * count;
    auto& body = active->transfer->Response.Body;
    if (body.size() + bytes > active->transfer->Request.MaxResponseBytes)
    {
        active->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    body.append(data, bytes);
    return bytes;
}

void Finish(Active& active, CURLcode code)
{
    auto& response = active.transfer->Response;
    if (code == CURLE_OK)
    {
        curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &response.ResponseCode);
        response.Received = true;
        if (!response.IsSuccess())
        {
            response.Error = "HTTP " + std::to_string(response.ResponseCode);
        }
    }
    else if (active.tooLarge)
    {
        response.Body.clear();
        response.Error =
            "response body exceeds " + std::to_string(active.transfer->Request.MaxResponseBytes) + " bytes";
    }
    else
    {
        response.Body.clear();
        response.Error = active.error[0] ? active.error : curl_easy_strerror(code);
    }
}

void FinishCancelled(const std::shared_ptr<HttpTransfer>& transfer, const char* why, OffThreadWork* work)
{
    transfer->Response = {};
    transfer->Response.Error = why;
    OffThreadWork::Finish(work, transfer->Done, transfer);
}

}  // namespace

struct HttpTransferThread::State
{
    std::mutex mutex;
    std::deque<std::shared_ptr<HttpTransfer>> submitted;  // guarded by mutex
    bool stopping = false;                                // guarded by mutex
    CURLM* multi = nullptr;
    std::shared_ptr<OffThreadWork> work;
    std::map<CURL*, std::unique_ptr<Active>> active;  // transfer thread only
    std::thread thread;

    void Start(std::shared_ptr<HttpTransfer> transfer)
    {
        auto a = std::make_unique<Active>();
        a->transfer = std::move(transfer);
        a->easy = curl_easy_init();
        if (!a->easy)
        {
            FinishCancelled(a->transfer, "cannot create a transfer", work.get());
            return;
        }
        const auto& request = a->transfer->Request;
        CURL* e = a->easy;
        curl_easy_setopt(e, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.ConnectTimeout));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(request.Timeout));
        // Only web addresses: a URL built from a setting or a reply never reads a local file.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, a->error);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, a.get());
        for (const auto& [name, value] : request.Headers)
        {
            a->headers = curl_slist_append(a->headers, (name + ": " + value).c_str());
        }
        if (request.Method == HttpMethod::Post)
        {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.Body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            // No "100-continue" round trip before large bodies.
            a->headers = curl_slist_append(a->headers, "Expect:");
        }
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, a->headers);
        if (curl_multi_add_handle(multi, e) != CURLM_OK)
        {
            Release(*a);
            FinishCancelled(a->transfer, "cannot start the transfer", work.get());
            return;
        }
        active.emplace(e, std::move(a));
    }

    void Release(Active& a)
    {
        curl_multi_remove_handle(multi, a.easy);
        curl_easy_cleanup(a.easy);
        curl_slist_free_all(a.headers);
        a.easy = nullptr;
        a.headers = nullptr;
    }

    void Run()
    {
        for (;;)
        {
            std::deque<std::shared_ptr<HttpTransfer>> incoming;
            {
                std::lock_guard lock(mutex);
                if (stopping)
                {
                    break;
                }
                incoming.swap(submitted);
            }
            for (auto& transfer : incoming)
            {
                if (transfer->Cancelled.load())
                {
                    FinishCancelled(transfer, "aborted", work.get());
                }
                else
                {
                    Start(std::move(transfer));
                }
            }
            for (auto it = active.begin(); it != active.end();)
            {
                if (it->second->transfer->Cancelled.load())
                {
                    Release(*it->second);
                    FinishCancelled(it->second->transfer, "aborted", work.get());
                    it = active.erase(it);
                }
                else
                {
                    ++it;
                }
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued))
            {
                if (message->msg != CURLMSG_DONE)
                {
                    continue;
                }
                auto it = active.find(message->easy_handle);
                if (it == active.end())
                {
                    continue;
                }
                Finish(*it->second, message->data.result);
                Release(*it->second);
                OffThreadWork::Finish(work.get(), it->second->transfer->Done, it->second->transfer);
                active.erase(it);
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, a] : active)
        {
            Release(*a);
            FinishCancelled(a->transfer, "the HTTP client was shut down", work.get());
        }
        active.clear();
        std::lock_guard lock(mutex);
        for (auto& transfer : submitted)
        {
            FinishCancelled(transfer, "the HTTP client was shut down", work.get());
        }
        submitted.clear();
    }
};

HttpTransferThread::HttpTransferThread(std::shared_ptr<OffThreadWork> work) : m_State(std::make_unique<State>())
{
    m_State->work = std::move(work);
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_State->multi = curl_multi_init();
    m_State->thread = std::thread([s = m_State.get()] { s->Run(); });
}

HttpTransferThread::~HttpTransferThread()
{
    Shutdown();
    curl_multi_cleanup(m_State->multi);
}

void HttpTransferThread::Shutdown()
{
    {
        std::lock_guard lock(m_State->mutex);
        m_State->stopping = true;
    }
    Wake();
    if (m_State->thread.joinable())
    {
        m_State->thread.join();
    }
}

void HttpTransferThread::Submit(std::shared_ptr<HttpTransfer> transfer)
{
    if (m_State->work)
    {
        m_State->work->Begin();
    }
    {
        std::lock_guard lock(m_State->mutex);
        if (m_State->stopping)
        {
            FinishCancelled(transfer, "the HTTP client was shut down", m_State->work.get());
            return;
        }
        m_State->submitted.push_back(std::move(transfer));
    }
    Wake();
}

void HttpTransferThread::Wake()
{
    curl_multi_wakeup(m_State->multi);
}

}  // namespace Ostrand::Platform
