#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "state/record.h"

namespace tambrel {

class Texture;

enum class PromoBannerId { Intro, Outro, MoreGames, AfterLevel };

struct PromoBanner {
    PromoBannerId id = PromoBannerId::Intro;
    /// The level that an `AfterLevel` banner follows.
    int level = 0;
    /// The address of the image.
    std::string downloadLink;
    /// The image as PNG.
    OptionalList<std::uint8_t> textureBytes;
    /// The address that the banner opens.
    std::string link;
    /// Made from the bytes at run time.
    std::shared_ptr<Texture> sprite;

    void savedFields(auto visit) { visit(id, level, downloadLink, textureBytes, link); }
};

/// The cached cross-promotion.
struct PromoAssets {
    /// The file's text as downloaded.
    std::string config;
    OptionalList<PromoBanner> banners;

    void savedFields(auto visit) { visit(config, banners); }
};

struct NewContentBanner {
    /// The content version that the server announced.
    int version = 0;
    /// The image as PNG.
    OptionalList<std::uint8_t> textureBytes;
    /// Made from the bytes at run time.
    std::shared_ptr<Texture> sprite;

    void savedFields(auto visit) { visit(version, textureBytes); }
};

using SerializedPromoBanner = Serialized<PromoBanner>;
using SerializedPromoAssets = Serialized<PromoAssets>;
using SerializedNewContentBanner = Serialized<NewContentBanner>;

}  // namespace tambrel
