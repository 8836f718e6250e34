/*
 * Declares the style that elements inherit and the class that turns source elements into SVG. A
 * caller sets the public fields and then calls Children, which recurses through the private
 * methods and appends to the output as it goes. The style travels down as an argument, while the
 * id counter and the layers met are shared by the whole walk.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <set>

#include "bake/art/kit.h"
#include "bake/art/path.h"
#include "bake/art/ribbon.h"

namespace bake {

// Trim reads each slot from the attribute of the same name, except `main`, which comes from
// `fill`.
inline constexpr const char* kSlots[] = {"main", "trim", "accent", "extra"};
inline constexpr auto kShadeColour = "#500a5a";
inline constexpr double kShadeOpacity = 0.17;

// What an element inherits from those around it.
struct Style {
    Colours slots = {{"main", {255, 179, 205}}, {"trim", {}}, {"accent", {255, 214, 107}}, {"extra", {255, 127, 168}}};
    std::string print;
    std::string motif;
    std::string layer;
    // The x about which pairs and halves are mirrored, in the current coordinates; it becomes 0
    // inside a sized trim or a row.
    double axis = 0;
    // Outline width in current units, so whatever scales its contents has to divide it by the
    // scale.
    double line = 4;
    Colour ink = Colour().Derived("line");
    // Counts nested trims only.
    int depth = 0;
    std::string mainPaint;    // if set, it stands for plain `$main`
    bool silhouette = false;  // shapes are solid ink, and their details are left out
};

// Turns the drawing language of docs/adding-items.md into standard SVG.
class Styler {
public:
    explicit Styler(const Kit& kit) : kit(kit) {}

    // Appends the children of `source` to `out`.
    void Children(pugi::xml_node source, pugi::xml_node out, const Style& style);

    // Must hold at least one value, because definitions take on the first.
    std::set<std::string> layers = {""};  // the values of `layer` that are drawn
    std::set<std::string> layersMet;
    std::string idPrefix = "_";  // keeps generated ids apart when several drawings share a document
    // Left empty, a `doll` element is an error unless the kit has a trim of that name.
    std::function<void(pugi::xml_node source, pugi::xml_node out)> drawDoll;

private:
    using Node = pugi::xml_node;
    using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

    static Node Add(Node parent, const char* name, Attributes attributes = {});
    static double Value(Node source, const char* name, double otherwise);
    static std::string Placement(Node source);

    void Element(Node source, Node out, Style style);
    void Dispatch(Node source, Node out, const Style& style);
    void Standard(Node source, Node out, Style style);
    void Trim(Node trim, Node source, Node out, Style style);
    void Row(Node source, Node out, const Style& style);
    // Returns the group to draw into.
    Node Clipped(Node out, const std::string& data, const char* rule = "nonzero");
    Node Confined(Node source, Node out);
    std::string NewId();

    void Shape(Node source, Node out, const Style& style);
    void Edge(Node source, Node out, const Style& style);
    void Flat(Node source, Node out, const Style& style);
    void Stroke(Node source, Node out, const Style& style);
    // Passing `marks` also changes the defaults: the fill becomes `$trim` and there is no shade.
    void Filled(const std::string& data, Node source, Node out, Style style,
                const std::function<void(Node)>& marks = {});
    Path Geometry(Node source, const Style& style, bool closed) const;
    // May append a gradient to `out` and return a reference to it.
    std::string Paint(std::string_view text, Node out, const Style& style);
    std::string PrintPaint(std::string_view text, Node out, Style style);
    static void Line(Node out, const std::string& data, const std::string& paint, double width, double opacity = 1);
    static void Fill(Node out, const std::string& data, const std::string& paint, double opacity = 1);

    void Hair(Node source, Node out, const Style& style);
    void Tress(Node source, Node out, const Style& style);
    void Strand(Node source, Node out, const Style& style);
    void Plait(Node source, Node out, const Style& style);
    void Ringlet(Node source, Node out, const Style& style);
    void Link(const Contour& outline, const Ribbon& grain, Node source, Node out, const Style& style);
    std::vector<Ribbon> Ribbons(Node source, const Style& style, std::vector<double> usual) const;

    // Held by reference, so the kit must outlive the styler.
    const Kit& kit;
    // Never reset, so repeated calls on one styler do not reuse an id.
    int ids = 0;
};

}  // namespace bake
