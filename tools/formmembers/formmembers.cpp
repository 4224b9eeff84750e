// Makes, from stored forms, the header of a window's or data module's
// components: one pointer member per component the forms create, and the
// registration of each as the published field of its name, which the form
// reader sets as it creates the component. Run by the build for every stored
// form of app/ (cmake/FormMembers.cmake); the class derives from the struct
// it writes and calls its PublishComponents from Publish.
//
//   tallyvo_formmembers --class C --namespace N --out FILE FORM... [--except FORM...]
//
// The members are the components every FORM creates under the same name and
// class (one form: its components), less those every --except form creates:
// a class shared by two windows holds what both forms create, and each
// window the rest of its own. The output is rewritten only when it changes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "core/formtext.h"

namespace {

struct Component {
    std::string name;
    std::string className;
    int line = 0;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool IsCppName(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// What the reader binds to the root's fields: every named object it creates,
// nested ones too (a client dataset's persistent fields); an inherited object
// is the ancestor's, and what an inline frame holds is the frame's.
void Collect(const tv::TFormObject& node, bool inheritedRoot, std::vector<Component>& out) {
    for (const tv::TFormObject& child : node.children) {
        if (child.kind == tv::TFormObjectKind::fkInherited) {
            Collect(child, inheritedRoot, out);
            continue;
        }
        if (!child.name.empty() && !(child.kind == tv::TFormObjectKind::fkInline && inheritedRoot))
            out.push_back({child.name, child.className, child.line});
        if (child.kind == tv::TFormObjectKind::fkObject) Collect(child, inheritedRoot, out);
    }
}

std::vector<Component> Components(const std::string& path) {
    const std::string text = ReadFile(path);
    tv::TFormObject root;
    try {
        root = tv::ParseFormText(text);
    } catch (const tv::Exception& e) {
        throw std::runtime_error(path + ": " + e.Message());
    }
    std::vector<Component> found;
    Collect(root, root.kind == tv::TFormObjectKind::fkInherited, found);
    std::set<std::string> seen;
    for (const Component& c : found) {
        if (!IsCppName(c.name) || !IsCppName(c.className))
            throw std::runtime_error(path + ":" + std::to_string(c.line) + ": " + c.name + ": " + c.className +
                                     " is not a C++ member name and class");
        // Names are case-insensitive to the reader.
        std::string key;
        for (char ch : c.name) key += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
        if (!seen.insert(key).second)
            throw std::runtime_error(path + ":" + std::to_string(c.line) + ": a second component named " + c.name);
    }
    return found;
}

// The components of the first form that every other one creates as well.
std::vector<Component> Common(const std::vector<std::string>& forms) {
    if (forms.empty()) return {};
    std::vector<Component> result = Components(forms[0]);
    for (std::size_t i = 1; i < forms.size(); ++i) {
        std::map<std::string, std::string> other;
        for (const Component& c : Components(forms[i])) other[c.name] = c.className;
        std::erase_if(result, [&](const Component& c) {
            auto it = other.find(c.name);
            return it == other.end() || it->second != c.className;
        });
    }
    return result;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Header(const std::string& cls, const std::string& ns, const std::vector<std::string>& forms,
                   const std::vector<Component>& members) {
    std::string from;
    for (const std::string& f : forms) from += (from.empty() ? "" : ", ") + BaseName(f);
    std::set<std::string> classes;
    for (const Component& c : members) classes.insert(c.className);
    std::string h = "#pragma once\n// Made by the build from " + from +
                    " (tools/formmembers); edit the stored form, not this file.\n"
                    "#include \"core/properties.h\"\n\n";
    if (!classes.empty()) {
        h += "namespace tv {\n";
        for (const std::string& c : classes) h += "class " + c + ";\n";
        h += "} // namespace tv\n\n";
    }
    h += "namespace " + ns + " {\n\n";
    h += "struct " + cls + "Components {\n";
    for (const Component& c : members) h += "    " + c.className + "* " + c.name + " = nullptr;\n";
    if (!members.empty()) h += "\n";
    h += "    template <class C>\n    static void PublishComponents(TPublisher& p) {\n";
    for (const Component& c : members)
        h += "        p.Field<C, " + c.className + ">(\"" + c.name + "\", &C::" + c.name + ");\n";
    if (members.empty()) h += "        (void)p;\n";
    h += "    }\n};\n\n} // namespace " + ns + "\n";
    return h;
}

int Usage() {
    std::cerr << "usage: tallyvo_formmembers --class C --namespace N --out FILE FORM... [--except FORM...]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string cls, ns, out;
    std::vector<std::string> forms, except;
    bool excepting = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--class" || a == "--namespace" || a == "--out") && i + 1 < argc)
            (a == "--class" ? cls : a == "--namespace" ? ns : out) = argv[++i];
        else if (a == "--except")
            excepting = true;
        else if (a.starts_with("--"))
            return Usage();
        else
            (excepting ? except : forms).push_back(a);
    }
    if (cls.empty() || ns.empty() || out.empty() || forms.empty()) return Usage();
    try {
        std::vector<Component> members = Common(forms);
        std::set<std::string> shared;
        for (const Component& c : Common(except)) shared.insert(c.name);
        std::erase_if(members, [&](const Component& c) { return shared.contains(c.name); });
        const std::string text = Header(cls, ns, forms, members);
        std::ifstream old(out, std::ios::binary);
        if (old) {
            std::ostringstream s;
            s << old.rdbuf();
            if (s.str() == text) return 0;
        }
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) throw std::runtime_error("cannot write " + out);
    } catch (const std::exception& e) {
        std::cerr << "tallyvo_formmembers: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
