#pragma once
// String lists and the component base of the class library.
#include <string>
#include <utility>
#include <vector>

class TStringList {
public:
    int Count() const { return static_cast<int>(FLines.size()); }
    const std::string& operator[](int i) const { return FLines.at(static_cast<size_t>(i)); }
    std::string& operator[](int i) { return FLines.at(static_cast<size_t>(i)); }
    void Add(std::string s) { FLines.push_back(std::move(s)); }
    void Clear() { FLines.clear(); }
    void Assign(const TStringList& other) { FLines = other.FLines; }
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    std::vector<std::string> FLines;
};
using TStrings = TStringList;

// Owner, Name and Tag; an owner frees the components it owns with itself.
class TComponent {
public:
    explicit TComponent(TComponent* AOwner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    std::string Name;
    int Tag = 0;

private:
    void Remove(TComponent* c);
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
};
