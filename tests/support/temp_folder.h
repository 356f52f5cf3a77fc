#pragma once

#include <set>
#include <string>
#include <vector>

namespace velloran::test {

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, ending in the folder separator.
    const std::string& Path() const { return path_; }
    // The path of a name in the folder. Tests write subfolders with "/";
    // it becomes the system's separator here, and so in every helper below.
    std::string operator/(const std::string& name) const;
    // The full paths of these names, in the same order, as a dialog gives them.
    std::vector<std::string> Paths(const std::vector<std::string>& names) const;

    // Creates a regular file; its content defaults to its own name, so a test
    // can tell afterwards which file ended under which name.
    void AddFile(const std::string& name) const { AddFile(name, name); }
    void AddFile(const std::string& name, const std::string& content) const;
    void AddFolder(const std::string& name) const;
    // A symbolic link (Linux only).
    void AddLink(const std::string& name, const std::string& target) const;
    // Takes the name without a file or folder of that name: by a dangling
    // link on Linux, by a file named in other letter case on Windows.
    // Returns the name as the folder now lists it.
    std::string TakeNameOtherwise(const std::string& name) const;

    // The names in the folder (not "." and "..").
    std::set<std::string> Names() const;
    // The content of a regular file; fails the test when it cannot be read.
    std::string Content(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace velloran::test
