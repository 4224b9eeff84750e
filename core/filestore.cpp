#include "core/filestore.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/descriptor.h"
#include "core/resourcestrings.h"
#include "core/sysconsts.h"
#include "core/sysformat.h"

namespace tv {

namespace {

// The reasons go into Spanish boxes through the catalogs: the system's own
// texts would come in English.
std::string Reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return LoadResString(SFileAccessDenied);
    case EISDIR: return LoadResString(SFileIsFolder);
    case ENOENT: return LoadResString(SFileFolderMissing); // reading, a missing file is no failure
    case ENOTDIR: return LoadResString(SFilePathNotFolder);
    case ENXIO:
    case ENODEV: return LoadResString(SFileNoDevice);
    case ENOSPC: return LoadResString(SFileDiskFull);
    case EDQUOT: return LoadResString(SFileQuotaExceeded);
    case EFBIG: return LoadResString(SFileMaxSize);
    case EROFS: return LoadResString(SFileReadOnlyDisk);
    case EIO: return LoadResString(SFileIoError);
    case ELOOP: return LoadResString(SFileTooManyLinks);
    case ENAMETOOLONG: return LoadResString(SFileNameTooLong);
    case EMFILE:
    case ENFILE: return LoadResString(SFileTooManyOpen);
    case ENOMEM: return LoadResString(SFileNoMemory);
    case EBUSY:
    case ETXTBSY: return LoadResString(SFileBusy);
    default: return Format(LoadResString(SFileSystemError), error);
    }
}

// What stands where a regular file was expected.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return LoadResString(SFileIsFolder);
    if (S_ISFIFO(mode)) return LoadResString(SFileIsPipe);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return LoadResString(SFileIsDevice);
    if (S_ISSOCK(mode)) return LoadResString(SFileIsSocket);
    return LoadResString(SFileNotRegular);
}

} // namespace

FileStoreStatus ReadStoreFile(const std::string& path, std::string& text, std::string& reason) {
    // A pipe would hold the open until a writer comes, and it or a device
    // (/dev/zero) would never end: opened without waiting, only a regular
    // file, as the opened descriptor shows it, is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return FileStoreStatus::Missing;
        // A socket cannot be opened at all: it is told for what it is.
        struct stat st {};
        reason = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? KindOf(st.st_mode) : Reason(error);
        return FileStoreStatus::Failed;
    }
    const Descriptor d{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = Reason(errno);
        return FileStoreStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = KindOf(st.st_mode);
        return FileStoreStatus::Failed;
    }
    // Told by its size, unread: a file of gigabytes took minutes and all the
    // memory before it was found to be no store.
    if (st.st_size > kMaxStoreFileBytes) {
        reason = Format(LoadResString(SFileTooLarge), std::to_string(st.st_size), std::to_string(kMaxStoreFileBytes));
        return FileStoreStatus::Failed;
    }
    text.clear();
    text.reserve(std::size_t(st.st_size));
    char buf[65536];
    while (true) {
        // One byte past the bound shows a file that grew while it was read.
        const std::size_t room = std::size_t(kMaxStoreFileBytes) + 1 - text.size();
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, room));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = Reason(errno);
            text.clear();
            return FileStoreStatus::Failed;
        }
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > std::size_t(kMaxStoreFileBytes)) {
            reason = Format(LoadResString(SFileGrewTooLarge), std::to_string(kMaxStoreFileBytes));
            text.clear();
            return FileStoreStatus::Failed;
        }
    }
    return FileStoreStatus::Ok;
}

bool WriteStoreFile(const std::string& path, std::string_view text, bool createFolder, std::string& reason) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (createFolder) {
        std::error_code ec;
        fs::create_directories(folder, ec);
    }
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        // Renamed over, a pipe or a device would become a file: it is refused as it is.
        if (!S_ISREG(st.st_mode)) {
            reason = KindOf(st.st_mode);
            return false;
        }
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            reason = LoadResString(SFileReadOnly);
            return false;
        }
        if (::access(path.c_str(), W_OK) != 0) {
            reason = Reason(errno);
            return false;
        }
        mode = st.st_mode & 07777;
    }
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reason = Reason(errno);
        return false;
    }
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    if (ok && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)) ok = false;
    if (!ok) reason = Reason(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = Reason(errno);
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = Reason(errno);
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

} // namespace tv
