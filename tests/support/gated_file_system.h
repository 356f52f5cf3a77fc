#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/os/file_system.h"

namespace velloran::test {

// The system's file system, except that one rename waits until it is let
// go: a run on a real folder that lasts as long as a test wants, without a
// clock. The run is held before its n-th rename (counted from 1), so once
// let go, that rename and the n - 1 before it are done.
class GatedFileSystem : public FileSystem {
public:
    // pauseAt 0: no rename waits.
    explicit GatedFileSystem(int pauseAt = 0) : pauseAt_(pauseAt) {}

    // Whether the run waits at the gate now.
    bool Paused() const {
        const std::lock_guard lock(mutex_);
        return paused_;
    }
    // Lets the waiting rename, and every later one, go on.
    void Release() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        released_.notify_all();
    }
    // The index cannot be rewritten: the disk is full.
    void FailIndexRewrite() { failRewrite_ = true; }

    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override {
        std::unique_ptr<FolderHandle> inner = SystemFileSystem().OpenFolder(folder);
        if (!inner) return nullptr;
        return std::make_unique<Folder>(*this, std::move(inner));
    }
    IndexFile ReadIndexFile(const std::string& path) override {
        return SystemFileSystem().ReadIndexFile(path);
    }
    void ReplaceIndexFile(const std::string& path, std::string_view content,
                          const IndexStamp& asRead) override {
        if (failRewrite_) throw ShortWriteError();
        SystemFileSystem().ReplaceIndexFile(path, content, asRead);
    }
    bool MayReplaceIndexFile(const std::string& path) override {
        return SystemFileSystem().MayReplaceIndexFile(path);
    }
    JournalFiles& Journals() override { return SystemFileSystem().Journals(); }

private:
    class Folder : public FolderHandle {
    public:
        Folder(GatedFileSystem& owner, std::unique_ptr<FolderHandle> inner)
            : owner_(owner), inner_(std::move(inner)) {}
        RenameAnswer Rename(std::string_view from, FolderHandle& into,
                            std::string_view to) override {
            owner_.BeforeRename();
            return inner_->Rename(from, Inner(into), to);
        }
        RenameAnswer Link(std::string_view from, FolderHandle& into,
                          std::string_view to) override {
            return inner_->Link(from, Inner(into), to);
        }
        RenameAnswer Claim(std::string_view to, FileIdentity& claim) override {
            return inner_->Claim(to, claim);
        }
        SystemError RenameOverClaim(std::string_view from, FolderHandle& into,
                                    std::string_view to) override {
            return inner_->RenameOverClaim(from, Inner(into), to);
        }
        SystemError Remove(std::string_view name) override { return inner_->Remove(name); }
        bool Identify(std::string_view name, FileIdentity& identity) override {
            return inner_->Identify(name, identity);
        }
        bool HoldsFile(std::string_view name) override { return inner_->HoldsFile(name); }
        std::optional<EntryIdentity> Identity() override { return inner_->Identity(); }
        bool ListEntries(const std::function<void(std::string_view, EntryKind)>& visit) override {
            return inner_->ListEntries(visit);
        }
        std::optional<EntryKind> KindOf(std::string_view name) override {
            return inner_->KindOf(name);
        }
        bool IgnoresCase() override { return inner_->IgnoresCase(); }
        bool KeepsFileNumbers() override { return inner_->KeepsFileNumbers(); }
        std::optional<std::uint64_t> VolumeIdentity() override {
            return inner_->VolumeIdentity();
        }

    private:
        static FolderHandle& Inner(FolderHandle& into) { return *static_cast<Folder&>(into).inner_; }

        GatedFileSystem& owner_;
        std::unique_ptr<FolderHandle> inner_;
    };

    void BeforeRename() {
        std::unique_lock lock(mutex_);
        if (++renames_ != pauseAt_) return;
        paused_ = true;
        released_.wait(lock, [this] { return open_; });
        paused_ = false;
    }

    const int pauseAt_;
    bool failRewrite_ = false;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    int renames_ = 0;
    bool paused_ = false;
    bool open_ = false;
};

}  // namespace velloran::test
