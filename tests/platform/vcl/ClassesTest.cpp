// Ownership of components and the string list.
#include <gtest/gtest.h>

#include <vector>

#include "platform/vcl/Classes.h"

namespace {

// Notes its destruction in a shared list.
class Probe : public TComponent {
public:
    Probe(TComponent* owner, std::vector<std::string>& log, std::string name)
        : TComponent(owner), FLog(log)
    {
        Name = std::move(name);
    }
    // The body runs before the base destructor frees the owned components, so an owner is logged
    // ahead of what it owns.
    ~Probe() override { FLog.push_back(Name); }

private:
    std::vector<std::string>& FLog;
};

TEST(ComponentTest, AnOwnerFreesWhatItOwnsLastCreatedFirst)
{
    std::vector<std::string> log;
    auto* form = new Probe(nullptr, log, "form");
    auto* box = new Probe(form, log, "box");
    new Probe(box, log, "label");
    new Probe(form, log, "edit");
    EXPECT_EQ(box->Owner(), form);
    // The form logs itself, then frees edit before box because edit was created later; label
    // follows box, which owns it.
    delete form;
    EXPECT_EQ(log, (std::vector<std::string>{"form", "edit", "box", "label"}));
}

TEST(ComponentTest, AComponentFreedFirstLeavesItsOwner)
{
    std::vector<std::string> log;
    auto* form = new Probe(nullptr, log, "form");
    auto* dialog = new Probe(form, log, "dialog");
    delete dialog;
    delete form;  // must not free the dialog again
    EXPECT_EQ(log, (std::vector<std::string>{"dialog", "form"}));
}

TEST(StringListTest, AddAssignClear)
{
    TStringList a, b;
    a.Add("M1620 5551R");
    // An empty string is still an entry, which is why b ends with a count of two.
    a.Add("");
    b.Assign(a);
    // Emptying the source after Assign shows that b holds its own strings.
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b[0], "M1620 5551R");
    // Valid indexes are 0 and 1 here, so 2 is the first to throw.
    EXPECT_THROW(b[2], std::out_of_range);
}

}  // namespace
