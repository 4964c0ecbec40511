#include "framework/http/HttpManager.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace framework {
namespace {

engine::Ref<HttpManager>& Instance() {
    static engine::Ref<HttpManager> instance;
    return instance;
}

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

}  // namespace

void HttpRequest::CallOnProgress() const {
    if (onProgress) onProgress(www->downloadProgress());
}

void HttpRequest::CallOnDone(const std::optional<std::string>& error) const {
    if (onDone) onDone(error, *www);
}

HttpManager* HttpManager::ins() {
    if (HttpManager* manager = Instance().Get()) return manager;
    engine::SceneObject* object = engine::SceneObject::Create("HttpManager(Auto)");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<HttpManager>();
}

void HttpManager::Awake() { Instance() = this; }

void HttpManager::OnDestroy() {
    if (Instance().Origin() == this) Instance() = nullptr;
}

engine::HttpRequestOptions HttpManager::TransportOptions() const {
    return {.connectTimeoutSeconds = connectTimeoutSeconds, .stallTimeoutSeconds = stallTimeoutSeconds};
}

void HttpManager::Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float TimeOut) {
    HttpManager* manager = ins();
    manager->Record(manager->client_.Get(url, manager->TransportOptions()), std::move(onResponse),
                    std::move(onProgress), TimeOut);
}

void HttpManager::Post(const std::string& url, const std::vector<engine::HttpFormField>& form,
                       OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
    HttpManager* manager = ins();
    manager->Record(manager->client_.PostForm(url, form, manager->TransportOptions()), std::move(onResponse),
                    std::move(onProgress), timeOut);
}

void HttpManager::GetFile(const std::string& url, const std::filesystem::path& file, OnHttpResponse onResponse,
                          OnProgress onProgress, float timeOut) {
    HttpManager* manager = ins();
    engine::HttpRequestOptions options = manager->TransportOptions();
    options.downloadPath = file;
    manager->Record(manager->client_.Get(url, std::move(options)), std::move(onResponse), std::move(onProgress),
                    timeOut);
}

void HttpManager::SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(const std::string& url, const std::vector<engine::HttpFormField>& form,
                             OnHttpResponse onResponse, OnProgress onProgress) {
    Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Record(std::shared_ptr<engine::HttpRequest> www, OnHttpResponse onDone, OnProgress onProgress,
                         float timeOut) {
    _reqests.push_back({std::move(www), std::move(onDone), std::move(onProgress), Now(), timeOut});
}

void HttpManager::Update() {
    client_.Poll();
    const float now = Now();
    // A callback may make new requests: they are appended and first looked at in this same walk.
    for (std::size_t index = 0; index < _reqests.size();) {
        HttpRequest record = _reqests[index];
        const engine::HttpRequest& www = *record.www;
        if (www.isDone()) {
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(index));
            record.CallOnDone(www.error().empty() ? std::nullopt : std::optional<std::string>(www.error()));
        } else if (record.TimeOut > 0 && now - record.AddTime >= record.TimeOut) {
            record.www->Cancel();  // nothing reads its later result, so it stops now
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(index));
            record.CallOnDone(std::string(TIMEOUT_ERROR));
        } else {
            ++index;
        }
        record.CallOnProgress();
    }
}

}  // namespace framework
