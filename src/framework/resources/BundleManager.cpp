/*
 * Shares open bundles among their holders by reference count and closes those that nobody holds.
 * LoadInternal finds or creates a bundle, takes a reference on its direct dependencies by calling
 * itself, and starts the opening; Update moves asynchronous openings along, and LateUpdate carries
 * out the closing that UnLoad queued. Initialize must run first, since it supplies the manifest
 * and the path callback.
 */
#include "framework/resources/BundleManager.h"

#include "framework/resources/Bundle.h"
#include "framework/resources/BundleAsync.h"

namespace framework::inline ResourceFramework {

void BundleManager::Initialize(std::string_view platform, FileCallback getFileCallback, std::uint64_t dataOffset)
{
    offset = dataOffset;
    m_GetFileCallback = std::move(getFileCallback);

    platformBundle = BundleFile::Open(GetFileUrl(platform));
    const std::vector<Asset*> objects = platformBundle->LoadAll();
    // The manifest has to be the first object in the platform's file.
    m_AssetBundleManifest = objects.empty() ? nullptr : dynamic_cast<BundleManifest*>(objects.front());
    if (!m_AssetBundleManifest)
        throw FatalError("BundleManager.Initialize() AssetBundleManifest load fail.");
}

Ref<ABundle> BundleManager::LoadInternal(std::string_view url, bool async)
{
    if (const auto known = m_BundleDic.find(url); known != m_BundleDic.end()) {
        ABundle& bundle = *known->second;
        if (bundle.reference == 0)
            TakeBack(bundle);
        bundle.AddReference();
        return &bundle;
    }

    // It is known before its dependencies are visited, so a cycle ends at the second visit.
    ABundle& bundle = Create(url, async);
    for (const std::string& dependency : m_AssetBundleManifest->DirectDependencies(url))
        bundle.dependencies.push_back(LoadInternal(dependency, async));
    bundle.AddReference();
    bundle.Load();
    return &bundle;
}

ABundle& BundleManager::Create(std::string_view url, bool async)
{
    std::unique_ptr<ABundle> bundle;
    if (async) {
        auto opening = std::make_unique<BundleAsync>();
        m_AsyncList.push_back(opening.get());
        bundle = std::move(opening);
    } else {
        bundle = std::make_unique<Bundle>();
    }
    bundle->url = url;
    return *m_BundleDic.emplace(url, std::move(bundle)).first->second;
}

// Cancels a pending close when a bundle at zero is asked for again. A bundle that a cycle reaches
// while it is still being created also stands at zero, but it is not queued, so it is left alone.
void BundleManager::TakeBack(ABundle& bundle)
{
    const bool wasQueued = std::erase(m_NeedUnloadList, &bundle) > 0;

    // One that finished opening with nobody holding it has closed itself already, and must start over.
    auto* async = dynamic_cast<ABundleAsync*>(&bundle);
    if (wasQueued && async && !async->done && std::ranges::count(m_AsyncList, async) == 0) {
        m_AsyncList.push_back(async);
        async->Load();
    }
}

void BundleManager::UnLoad(Ref<ABundle> bundle)
{
    if (!bundle)
        throw Error("BundleManager.UnLoad() bundle is null.");

    bundle->ReduceReference();
    if (bundle->reference == 0)
        WillUnload(*bundle);
}

void BundleManager::Update()
{
    for (auto opening = m_AsyncList.begin(); opening != m_AsyncList.end();)
        opening = (*opening)->Update() ? m_AsyncList.erase(opening) : std::next(opening);
}

void BundleManager::LateUpdate()
{
    // Closing one bundle can queue more, and the loop runs until none remain: if A was the last
    // holder of B, closing A takes B from 1 to 0 and B closes in the same call.
    while (!m_NeedUnloadList.empty()) {
        const std::unique_ptr<ABundle> bundle = std::move(m_BundleDic.extract(m_NeedUnloadList.front()->url).mapped());
        std::erase(m_NeedUnloadList, bundle.get());
        // The bundle is destroyed at the end of this pass, and Update would otherwise follow a
        // dead pointer.
        std::erase(m_AsyncList, bundle.get());

        bundle->UnLoad();
        for (const Ref<ABundle>& dependency : bundle->dependencies)
            UnLoad(dependency);
    }
}

std::string BundleManager::GetFileUrl(std::string_view url) const
{
    if (!m_GetFileCallback)
        throw Error("BundleManager.GetFileUrl() m_GetFileCallback is null.");
    return m_GetFileCallback(url);
}

}
