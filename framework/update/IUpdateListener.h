#pragma once

#include <string>

namespace framework {

// Who the update manager tells of each step of a check and a patch download.
class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;

    // The build and its downloaded files are current.
    virtual void OnPassUpdate() = 0;
    // A new full package exists; info is its notice.
    virtual void OnFindMainUpdate(std::string info) = 0;
    // Files must be downloaded or deleted: the patch notice and the total size.
    virtual void OnFindPatchUpdate(std::string info, float size) = 0;
    // Progress of one file (0 to 1), its number counted from 1, the number of files.
    virtual void OnPatchDownloadProgress(std::string patchName, float currentProgress, int currentPatch,
                                         int totalPatch) = 0;
    // A download failed; the chain stops.
    virtual void OnPatchDownloadFail(std::string error) = 0;
    // Every file of the patch is done.
    virtual void OnPatchDownloadFinish() = 0;
    virtual void OnVerifyStart() = 0;
    // Some downloaded files are missing, damaged or left over.
    virtual void OnVerifyFail() = 0;
    virtual void OnVerifySuccess() = 0;
    // The check failed: a transport error, the service's error text or an unreadable reply.
    virtual void OnError(std::string error) = 0;
};

}  // namespace framework
